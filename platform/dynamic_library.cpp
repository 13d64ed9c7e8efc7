// Library loading (see dynamic_library.h).
#include "dynamic_library.h"

#if defined(_WIN32)
#include <windows.h>

// The module handle serves as the opaque library pointer; nullptr when loading fails.
void* library_open(const char* path) { return reinterpret_cast<void*>(LoadLibraryA(path)); }

void* library_entry(void* library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void library_close(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }

void* program_entry(const char* name) { return library_entry(GetModuleHandleA(nullptr), name); }
#else
#include <dlfcn.h>

#include "system_path.h"

// system_path turns the path's backslashes into '/'; RTLD_LOCAL keeps the library's symbols from
// resolving lookups made by other libraries loaded later.
void* library_open(const char* path) { return dlopen(system_path(path).c_str(), RTLD_NOW | RTLD_LOCAL); }
void* library_entry(void* library, const char* name) { return dlsym(library, name); }
void library_close(void* library) { dlclose(library); }

void* program_entry(const char* name) {
    // dlopen(nullptr) gives the main program's handle; it is closed right after the lookup, and
    // the address stays usable because the program itself stays loaded.
    void* program = dlopen(nullptr, RTLD_NOW);
    void* entry = program ? dlsym(program, name) : nullptr;
    if (program) dlclose(program);
    return entry;
}
#endif
