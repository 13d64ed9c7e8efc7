// Huge pages behind the engine's big tables (see large_tables.h): on Linux a big
// table starts on a 2 MB boundary and the kernel is asked for huge pages behind it
// (huge_pages_linux.cpp); on Windows neither (huge_pages_win32.cpp).
#pragma once
#include <cstddef>

// The alignment a table of `bytes` takes, given the one it needs (`align`, at least
// that of std::max_align_t).
std::size_t huge_page_alignment(std::size_t bytes, std::size_t align);

// Asks for huge pages behind a fresh table, before anything is written to it.
void prefer_huge_pages(const void* p, std::size_t bytes) noexcept;
