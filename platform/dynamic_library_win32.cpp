// Library loading on Windows (see dynamic_library.h): LoadLibraryA and
// GetProcAddress. No C++ standard library: the build for the simulator links this.
#include <windows.h>

#include "dynamic_library.h"

void* library_open(const char* path) { return reinterpret_cast<void*>(LoadLibraryA(path)); }

void* library_entry(void* library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void library_close(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }

void* program_entry(const char* name) { return library_entry(GetModuleHandleA(nullptr), name); }
