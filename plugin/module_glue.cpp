// Start-up glue of the plug-in library: at attach it calls InitLib and finds the
// module's own ExitModule (else opcDLLExit); at detach it calls what it found.
// The simulator's handle type is a plain pointer here, so that the platform's
// headers and the simulator's never meet in one file.
#include "hostapi.h"

HOSTAPI void InitLib(void* hModule);

namespace {
using exitfn = void (*)(void*);
exitfn moduleexit = nullptr;
void* self = nullptr;
}  // namespace

#if defined(_WIN32)
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE hinst, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        self = reinterpret_cast<void*>(hinst);
        InitLib(self);
        moduleexit = reinterpret_cast<exitfn>(reinterpret_cast<void*>(GetProcAddress(hinst, "ExitModule")));
        if (!moduleexit) moduleexit = reinterpret_cast<exitfn>(reinterpret_cast<void*>(GetProcAddress(hinst, "opcDLLExit")));
    } else if (reason == DLL_PROCESS_DETACH && moduleexit) {
        moduleexit(self);
    }
    return TRUE;
}
#else
#include <dlfcn.h>

__attribute__((constructor)) static void attach() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&attach), &info) && info.dli_fname) {
        self = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
        if (self) {
            moduleexit = reinterpret_cast<exitfn>(dlsym(self, "ExitModule"));
            if (!moduleexit) moduleexit = reinterpret_cast<exitfn>(dlsym(self, "opcDLLExit"));
            dlclose(self);  // the lookup must not keep the library loaded
        }
    }
    InitLib(self);
}

__attribute__((destructor)) static void detach() {
    if (moduleexit) moduleexit(self);
}
#endif
