// Library loading for the stand-in (see libload.h).
#include "libload.h"

#include <string>

#if defined(_WIN32)
#include <windows.h>

// The HMODULE travels as void*; dynentry and dynclose cast it back, so they expect only a value
// that dynopen returned.
void* dynopen(const char* path) { return reinterpret_cast<void*>(LoadLibraryA(path)); }
void* dynentry(void* lib, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(lib), name));
}
void dynclose(void* lib) { FreeLibrary(static_cast<HMODULE>(lib)); }
#else
#include <dlfcn.h>

void* dynopen(const char* path) {
    std::string p = path;
    for (char& c : p)
        if (c == '\\') c = '/';
    // RTLD_NOW binds every symbol during dlopen, so a library with an unresolved symbol fails to
    // open and this returns null.
    return dlopen(p.c_str(), RTLD_NOW | RTLD_LOCAL);
}
void* dynentry(void* lib, const char* name) { return dlsym(lib, name); }
void dynclose(void* lib) { dlclose(lib); }
#endif
