// The program's operator new and delete, plain and aligned, counting into the heap
// meter. Each block carries its size in front of it: in 16 bytes, or in as many as
// the block's alignment when that is larger.
#include "heap_meter.h"

#include <cstdlib>
#include <new>
#ifdef _WIN32
#include <malloc.h>
#endif

heap_meter heap;

namespace {
constexpr size_t header = 16;  // keeps the block aligned for any ordinary type

// Where a block of that alignment starts after its size: take and give must agree.
size_t front_of(size_t align) { return align <= header ? header : align; }

unsigned char* raw_block(size_t bytes, size_t align) {
    if (align <= header) return static_cast<unsigned char*>(std::malloc(bytes));
#ifdef _WIN32
    return static_cast<unsigned char*>(_aligned_malloc(bytes, align));
#else
    void* p = nullptr;
    return posix_memalign(&p, align, bytes) == 0 ? static_cast<unsigned char*>(p) : nullptr;
#endif
}

void free_raw_block(unsigned char* p, size_t align) {
#ifdef _WIN32
    if (align > header) return _aligned_free(p);
#endif
    (void)align;
    std::free(p);
}

void* take(size_t n, size_t align = header) {
    const size_t front = front_of(align);
    unsigned char* p = raw_block(n + front, align);
    if (!p) throw std::bad_alloc();
    *reinterpret_cast<size_t*>(p) = n;
    heap.now += n;
    ++heap.allocations;
    if (heap.now > heap.peak) heap.peak = heap.now;
    return p + front;
}

void give(void* q, size_t align = header) {
    if (!q) return;
    unsigned char* p = static_cast<unsigned char*>(q) - front_of(align);
    heap.now -= *reinterpret_cast<size_t*>(p);
    free_raw_block(p, align);
}
}  // namespace

void* operator new(size_t n) { return take(n); }
void* operator new[](size_t n) { return take(n); }
void operator delete(void* p) noexcept { give(p); }
void operator delete[](void* p) noexcept { give(p); }
void operator delete(void* p, size_t) noexcept { give(p); }
void operator delete[](void* p, size_t) noexcept { give(p); }

void* operator new(size_t n, std::align_val_t a) { return take(n, static_cast<size_t>(a)); }
void* operator new[](size_t n, std::align_val_t a) { return take(n, static_cast<size_t>(a)); }
void operator delete(void* p, std::align_val_t a) noexcept { give(p, static_cast<size_t>(a)); }
void operator delete[](void* p, std::align_val_t a) noexcept { give(p, static_cast<size_t>(a)); }
void operator delete(void* p, size_t, std::align_val_t a) noexcept { give(p, static_cast<size_t>(a)); }
void operator delete[](void* p, size_t, std::align_val_t a) noexcept { give(p, static_cast<size_t>(a)); }
