// No huge pages on Windows (see huge_pages.h): a table takes the alignment it needs.
#include "huge_pages.h"

std::size_t huge_page_alignment(std::size_t, std::size_t align) { return align; }

void prefer_huge_pages(const void*, std::size_t) noexcept {}
