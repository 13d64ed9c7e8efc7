// Table storage: the program's aligned operator new; on Linux, big tables on
// huge-page boundaries, backed by huge pages from their first write.
#include "large_tables.h"

#include <cstdint>
#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

constexpr std::size_t huge_page = std::size_t(2) << 20;
// Tables from this size on get huge pages: below it the page or two they would gain
// is not worth the memory.
constexpr std::size_t huge_from = 4 * huge_page;

std::size_t table_alignment(std::size_t bytes, std::size_t align) {
    if (align < alignof(std::max_align_t)) align = alignof(std::max_align_t);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= huge_from && align < huge_page) align = huge_page;
#else
    (void)bytes;
#endif
    return align;
}

// Asks the kernel for huge pages behind a fresh block, before anything is written
// to it, so that its pages are faulted in two megabytes at a time. The kernel may
// refuse, which changes nothing but speed.
void prefer_huge_pages(const void* p, std::size_t bytes) noexcept {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes < huge_from) return;
    // The whole huge pages inside the block.
    const auto first = (reinterpret_cast<std::uintptr_t>(p) + huge_page - 1) / huge_page * huge_page;
    const auto end = (reinterpret_cast<std::uintptr_t>(p) + bytes) / huge_page * huge_page;
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    (void)p;
    (void)bytes;
#endif
}

}  // namespace

void* allocate_table(std::size_t bytes, std::size_t align) {
    void* p = ::operator new(bytes, std::align_val_t(table_alignment(bytes, align)));
    prefer_huge_pages(p, bytes);
    return p;
}

void release_table(void* p, std::size_t bytes, std::size_t align) noexcept {
    ::operator delete(p, std::align_val_t(table_alignment(bytes, align)));
}
