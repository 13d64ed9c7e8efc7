// How much memory a piece of work holds at its peak: this test program replaces the
// global operator new and delete with counting ones, so a test can bound what
// loading a hostile file costs, whatever the file claims to hold.
#pragma once
#include <cstddef>

// Starts a measurement: the peak is reset to what is held now.
void peak_reset();
// The most bytes held through operator new since peak_reset, less what was held then.
size_t peak_growth();
