// Loading a library by path and finding its entries by name: LoadLibraryA and
// GetProcAddress on Windows, dlopen and dlsym on Linux. Plain pointers only, so
// that the platform's headers never meet the simulator's types. Paths are the
// system's relative paths with backslashes; on Linux they become '/'.
#pragma once

// The loaded library, or none.
void* library_open(const char* path);
// The entry's address, or none.
void* library_entry(void* library, const char* name);
void library_close(void* library);
// The running program's own export of that name (GetProcAddress on the
// executable's module, dlsym on the main program), or none: how a library finds a
// function its host program may or may not have without importing it.
void* program_entry(const char* name);
