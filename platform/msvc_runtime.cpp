// What Microsoft's compiler expects of its runtime, for the code built for the
// simulator without it (the plug-in and its test host): operator new and delete on
// the C library's heap (ucrtbase.dll), the marker that floating point is used, and
// the function table of type_info, whose address every run-time type record holds.
#include <stdlib.h>

// No exceptions cross into the simulator: an allocation that fails ends the
// process, as the unhandled bad_alloc of Microsoft's runtime would.
void* operator new(size_t size) {
    void* p = malloc(size ? size : 1);
    if (!p) abort();
    return p;
}

void operator delete(void* p) noexcept { free(p); }
void operator delete(void* p, size_t) noexcept { free(p); }

extern "C" int _fltused = 0;

// type_info's function table: only its address is used (by the run-time type
// records and dynamic_cast), never its entries.
extern "C" const void* const type_info_vftable[1] __asm__("??_7type_info@@6B@") = {nullptr};
