// A module's entry on Linux (see module_entry.h): a constructor and a destructor.
// The constructor finds the library's own handle from the address of its code.
#include <dlfcn.h>

#include "module_entry.h"

namespace {

// The handle of the library holding this code, or null. The handle stays valid
// after the dlclose: the library is loaded by whoever opened it.
void* own_library() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&own_library), &info) || !info.dli_fname) return nullptr;
    void* self = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    if (self) dlclose(self);  // finding the handle must not keep the library loaded
    return self;
}

__attribute__((constructor)) void attach_module() { module_attached(own_library()); }

__attribute__((destructor)) void detach_module() { module_detached(); }

}  // namespace
