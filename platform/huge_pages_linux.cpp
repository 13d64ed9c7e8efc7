// Huge pages on Linux (see huge_pages.h): big tables on 2 MB boundaries, backed by
// huge pages from their first write, when the system headers know the advice.
#include <sys/mman.h>

#include <cstdint>

#include "huge_pages.h"

namespace {

constexpr std::size_t huge_page = std::size_t(2) << 20;
// Tables from this size on get huge pages: below it the page or two they would gain
// is not worth the memory.
constexpr std::size_t huge_from = 4 * huge_page;

}  // namespace

std::size_t huge_page_alignment(std::size_t bytes, std::size_t align) {
#if defined(MADV_HUGEPAGE)
    if (bytes >= huge_from && align < huge_page) align = huge_page;
#else
    (void)bytes;
#endif
    return align;
}

// The kernel may refuse, which changes nothing but speed; pages are then faulted in
// two megabytes at a time.
void prefer_huge_pages(const void* p, std::size_t bytes) noexcept {
#if defined(MADV_HUGEPAGE)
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
