// Counting operator new and delete (see peak_memory.h). Every block carries its size
// in a header in front of it; the counts are plain globals, as the tests run on one
// thread.
#include "peak_memory.h"

#include <cstdlib>
#include <new>

namespace {

size_t held = 0;
size_t peak = 0;
size_t base = 0;

// The header keeps the block's payload aligned for any type.
constexpr size_t header = alignof(std::max_align_t) > sizeof(size_t) ? alignof(std::max_align_t) : sizeof(size_t);

void* take(size_t n) {
    auto* p = static_cast<unsigned char*>(std::malloc(n + header));
    if (!p) return nullptr;
    *reinterpret_cast<size_t*>(p) = n;
    held += n;
    if (held > peak) peak = held;
    return p + header;
}

void give(void* q) {
    if (!q) return;
    unsigned char* p = static_cast<unsigned char*>(q) - header;
    held -= *reinterpret_cast<size_t*>(p);
    std::free(p);
}

}  // namespace

void peak_reset() {
    peak = held;
    base = held;
}

size_t peak_growth() { return peak - base; }

void* operator new(size_t n) {
    if (void* p = take(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t n) {
    if (void* p = take(n)) return p;
    throw std::bad_alloc();
}
void* operator new(size_t n, const std::nothrow_t&) noexcept { return take(n); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return take(n); }
void operator delete(void* p) noexcept { give(p); }
void operator delete[](void* p) noexcept { give(p); }
void operator delete(void* p, size_t) noexcept { give(p); }
void operator delete[](void* p, size_t) noexcept { give(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { give(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { give(p); }
