// A progress bar on standard error for work that takes longer than a second: it
// appears only once a second has passed, so quick work prints nothing.
#pragma once
#include <chrono>
#include <ostream>
#include <string>

struct progress_bar {
    std::ostream* out = nullptr;
    std::string what;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    bool shown = false;
    int last_step = -1;
};

// The share done (0 to 1); draws the bar when a second has passed and it moved.
void progress_update(progress_bar& bar, double done);
// Ends the bar's line, if it was drawn.
void progress_finish(progress_bar& bar);
