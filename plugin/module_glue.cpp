// Start-up glue of the plug-in library, as the simulator expects of every module:
// when the library is attached it calls the simulator's InitLib (which calls
// InitModule) and finds the module's own ExitModule (else opcDLLExit); when it is
// detached it calls what it found. The platform's entry (platform/module_entry.h)
// tells it when.
#include "dynamic_library.h"
#include "module_entry.h"
#include "simapi.h"

namespace {
using module_exit_fn = void (*)(HINSTANCE);
module_exit_fn module_exit = nullptr;
HINSTANCE module_self = nullptr;

module_exit_fn exit_entry(void* self, const char* name) {
    return reinterpret_cast<module_exit_fn>(library_entry(self, name));
}
}  // namespace

void module_attached(void* self) {
    module_self = static_cast<HINSTANCE>(self);
    InitLib(module_self);
    if (!self) return;
    module_exit = exit_entry(self, "ExitModule");
    if (!module_exit) module_exit = exit_entry(self, "opcDLLExit");
}

void module_detached() {
    if (module_exit) module_exit(module_self);
}
