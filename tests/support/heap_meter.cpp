// The program's operator new and delete, counting into the heap meter. Each block
// carries its size in front of it.
#include "heap_meter.h"

#include <cstdlib>
#include <new>

heap_meter heap;

namespace {
constexpr size_t header = 16;  // keeps the block aligned for any type

void* take(size_t n) {
    auto* p = static_cast<unsigned char*>(std::malloc(n + header));
    if (!p) throw std::bad_alloc();
    *reinterpret_cast<size_t*>(p) = n;
    heap.now += n;
    ++heap.allocations;
    if (heap.now > heap.peak) heap.peak = heap.now;
    return p + header;
}

void give(void* q) {
    if (!q) return;
    auto* p = static_cast<unsigned char*>(q) - header;
    heap.now -= *reinterpret_cast<size_t*>(p);
    std::free(p);
}
}  // namespace

void* operator new(size_t n) { return take(n); }
void* operator new[](size_t n) { return take(n); }
void operator delete(void* p) noexcept { give(p); }
void operator delete[](void* p) noexcept { give(p); }
void operator delete(void* p, size_t) noexcept { give(p); }
void operator delete[](void* p, size_t) noexcept { give(p); }
