// Storage for the engine's big tables: the patch table and the query grids' cells.
// On Linux a big table starts on a 2 MB boundary and the kernel is asked to back it
// with huge pages as soon as it is taken: a query at a random place then misses
// less often in the address translation cache, and a load takes one page fault per
// 2 MB of its tables instead of one per 4 KB.
#pragma once
#include <cstddef>
#include <new>
#include <utility>

// `bytes` of storage aligned to at least `align`, from the aligned operator new;
// throws std::bad_alloc when there is none. Released by release_table with the same
// size and alignment.
void* allocate_table(std::size_t bytes, std::size_t align);
void release_table(void* p, std::size_t bytes, std::size_t align) noexcept;

template <class T> struct large_table_allocator {
    using value_type = T;
    large_table_allocator() = default;
    template <class U> large_table_allocator(const large_table_allocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
        return static_cast<T*>(allocate_table(n * sizeof(T), alignof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { release_table(p, n * sizeof(T), alignof(T)); }
    // A table grown without a value is default-initialised, not zeroed first: the
    // records' own initialisers say what a fresh one holds, and a table of millions
    // is then written once instead of twice.
    template <class U> void construct(U* p) noexcept(noexcept(U())) { ::new (static_cast<void*>(p)) U; }
    template <class U, class... A> void construct(U* p, A&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(args)...);
    }
};
template <class T, class U>
bool operator==(const large_table_allocator<T>&, const large_table_allocator<U>&) noexcept {
    return true;
}
template <class T, class U>
bool operator!=(const large_table_allocator<T>&, const large_table_allocator<U>&) noexcept {
    return false;
}
