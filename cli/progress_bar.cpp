// The progress bar (see progress_bar.h): 40 cells redrawn in place with a carriage
// return, at most once per 1/200 of the work.
#include "progress_bar.h"

#include <algorithm>
#include <cmath>

void progress_update(progress_bar& bar, double done) {
    if (!bar.out) return;
    const int step = static_cast<int>(std::clamp(done, 0.0, 1.0) * 200);
    if (step == bar.last_step) return;
    if (!bar.shown && std::chrono::steady_clock::now() - bar.start < std::chrono::seconds(1)) return;
    bar.shown = true;
    bar.last_step = step;
    const int cells = step / 5;
    *bar.out << "\r" << bar.what << " [" << std::string(static_cast<size_t>(cells), '#')
             << std::string(static_cast<size_t>(40 - cells), ' ') << "] " << step / 2 << "%" << std::flush;
}

void progress_finish(progress_bar& bar) {
    if (bar.out && bar.shown) *bar.out << "\n" << std::flush;
    bar.shown = false;
}
