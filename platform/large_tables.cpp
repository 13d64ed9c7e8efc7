// Table storage (see large_tables.h): the program's aligned operator new, with the
// alignment and page advice of the platform (huge_pages.h).
#include "large_tables.h"

#include "huge_pages.h"

namespace {

std::size_t table_alignment(std::size_t bytes, std::size_t align) {
    if (align < alignof(std::max_align_t)) align = alignof(std::max_align_t);
    return huge_page_alignment(bytes, align);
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
