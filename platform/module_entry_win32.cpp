// A module's entry on Windows (see module_entry.h): DllMain, called by the C
// runtime's start-up code where there is one, and directly by Windows in the build
// for the simulator, which links none.
#include <windows.h>

#include "module_entry.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE hinst, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH)
        module_attached(reinterpret_cast<void*>(hinst));
    else if (reason == DLL_PROCESS_DETACH)
        module_detached();
    return TRUE;
}
