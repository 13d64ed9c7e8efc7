// What every caller of the engine relies on: where the engine lies in a simulator
// folder, the types of its exported entries as they are bound by name, the code
// that makes funcs end the process, and the value a query answers when it has no
// answer. The plug-in, qvsim, other add-ons and the tests include this header and
// nothing else of the engine.
#pragma once
#include "records.h"

// The engine library relative to the simulator's main folder (the working
// directory). Messages always name the Windows path.
#define DRAVOST_LIBRARY_WINDOWS_PATH "dravost\\dravost.dll"
#if defined(_WIN32)
#define DRAVOST_LIBRARY_PATH DRAVOST_LIBRARY_WINDOWS_PATH
#define DRAVOST_LIBRARY_FILE "dravost.dll"
#else
#define DRAVOST_LIBRARY_PATH "dravost/dravost.so"
#define DRAVOST_LIBRARY_FILE "dravost.so"
#endif

// funcs with this code releases the engine and ends the host process.
constexpr int32_t funcs_quit_code = 5;

// What a query of the vessel interface answers when it cannot answer.
constexpr double no_answer = -1e100;

// The entries the plug-in binds.
using initqv_fn = void(DRAVOST_CALL*)();
using setfor_fn = tdsettyp*(DRAVOST_CALL*)(const setfortyp*);
using maincall_fn = mainrestyp*(DRAVOST_CALL*)(const maincalltyp*);
using funcs_fn = void(DRAVOST_CALL*)(int32_t);

// The vessel query interface other add-ons bind.
using VSRegVessel_fn = int32_t(DRAVOST_CALL*)(uint32_t handle);
using VSSetTouchdownPoints_fn = int32_t(DRAVOST_CALL*)(uint32_t handle, v3typ p1, v3typ p2, v3typ p3,
                                                      double cogelev);
using VSGetATL_fn = double(DRAVOST_CALL*)(uint32_t handle);
using VSGetElvLoc_fn = double(DRAVOST_CALL*)(uint32_t handle, double alt, double lat, double lon);
using VSGetAbsElvLoc_fn = double(DRAVOST_CALL*)(const char* planet, double alt, double lat, double lon);
using VSGetAbsMaxElvLoc_fn = double(DRAVOST_CALL*)(const char* planet, double lat, double lon);
using VSDisableCollisions_fn = int32_t(DRAVOST_CALL*)(uint32_t handle);
using VSEnableCollisions_fn = int32_t(DRAVOST_CALL*)(uint32_t handle);
