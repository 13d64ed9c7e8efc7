// Library loading on Linux and other POSIX systems (see dynamic_library.h): dlopen
// and dlsym, the path's backslashes turned into '/'.
#include <dlfcn.h>

#include "dynamic_library.h"
#include "system_path.h"

void* library_open(const char* path) { return dlopen(system_path(path).c_str(), RTLD_NOW | RTLD_LOCAL); }
void* library_entry(void* library, const char* name) { return dlsym(library, name); }
void library_close(void* library) { dlclose(library); }

void* program_entry(const char* name) {
    void* program = dlopen(nullptr, RTLD_NOW);
    void* entry = program ? dlsym(program, name) : nullptr;
    if (program) dlclose(program);
    return entry;
}
