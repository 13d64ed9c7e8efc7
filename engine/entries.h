// The four entries the plug-in binds by name.
#pragma once
#include "dravost/records.h"

DRAVOST_API void DRAVOST_CALL initqv();
DRAVOST_API tdsettyp* DRAVOST_CALL setfor(const setfortyp* arg);
DRAVOST_API mainrestyp* DRAVOST_CALL maincall(const maincalltyp* arg);
DRAVOST_API void DRAVOST_CALL funcs(int32_t code);
