// Ending the process on Windows (see process_exit.h): ExitProcess.
#include <windows.h>

#include "process_exit.h"

void end_process(int code) { ExitProcess(static_cast<UINT>(code)); }
