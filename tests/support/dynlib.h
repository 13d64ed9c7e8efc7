// Loading a library by relative path and binding entries by name, the way the
// plug-in and other add-ons do it: LoadLibraryA/GetProcAddress on Windows,
// dlopen/dlsym on Linux.
#pragma once
#if defined(_WIN32)
#include <windows.h>
using libhandle = HMODULE;
inline libhandle openlib(const char* path) { return LoadLibraryA(path); }
inline void* libentry(libhandle h, const char* name) { return reinterpret_cast<void*>(GetProcAddress(h, name)); }
inline void closelib(libhandle h) { FreeLibrary(h); }
constexpr const char* enginepath = "dravost\\dravost.dll";
constexpr const char* enginefile = "dravost.dll";
#else
#include <dlfcn.h>
using libhandle = void*;
inline libhandle openlib(const char* path) { return dlopen(path, RTLD_NOW | RTLD_LOCAL); }
inline void* libentry(libhandle h, const char* name) { return dlsym(h, name); }
inline void closelib(libhandle h) { dlclose(h); }
constexpr const char* enginepath = "dravost/dravost.so";
constexpr const char* enginefile = "dravost.so";
#endif
