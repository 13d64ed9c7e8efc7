// The moments a module library is attached to and detached from its process. The
// platform's entry (module_entry_win32.cpp: DllMain; module_entry_posix.cpp: a
// constructor and a destructor) calls these two functions, which the module itself
// defines. The entry file is compiled into the module as one of its sources: from
// a static library the linker would drop it, since nothing refers to it.
#pragma once

// The library was loaded; `self` is its handle as dynamic_library.h takes it (null
// where the platform could not tell it).
void module_attached(void* self);
// The library is being unloaded, or its process ends.
void module_detached();
