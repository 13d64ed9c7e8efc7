// Start-up glue of the plug-in library, as the simulator expects of every module:
// at attach it calls the simulator's InitLib (which calls InitModule) and finds the
// module's own ExitModule (else opcDLLExit); at detach it calls what it found.
#include "simapi.h"

namespace {
using exitfn = void (*)(HINSTANCE);
exitfn moduleexit = nullptr;
HINSTANCE self = nullptr;
}  // namespace

#if defined(_WIN32)
// The library's entry point: called by the C runtime's start-up code where there is
// one, and directly by Windows in the build for the simulator, which links none.
extern "C" BOOL WINAPI DllMain(HINSTANCE hinst, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        self = hinst;
        InitLib(hinst);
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
        void* lib = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
        if (lib) {
            self = reinterpret_cast<HINSTANCE>(lib);
            moduleexit = reinterpret_cast<exitfn>(dlsym(lib, "ExitModule"));
            if (!moduleexit) moduleexit = reinterpret_cast<exitfn>(dlsym(lib, "opcDLLExit"));
            dlclose(lib);  // the lookup must not keep the library loaded
        }
    }
    InitLib(self);
}

__attribute__((destructor)) static void detach() {
    if (moduleexit) moduleexit(self);
}
#endif
