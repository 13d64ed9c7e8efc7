// Counts the heap the program holds, so a benchmark can report the peak memory of
// what it measures: every operator new of the program goes through it.
#pragma once
#include <cstddef>

struct heap_meter {
    size_t now = 0;          // bytes held
    size_t peak = 0;         // the most held since the last reset_peak
    size_t allocations = 0;  // blocks taken so far
    void reset_peak() { peak = now; }
};

extern heap_meter heap;
