// The altitude window check shared by planet surfaces and carried ones: patches
// whose psa and pea leave them counting for one height only, or for none.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "problems.h"

namespace qvcheck {

// A patch's window: the least and the greatest height it counts for.
struct patch_window {
    double psa = 0, pea = 0;
};

// What the window is a window of: a vessel's altitude on a planet, or a rider's
// height above the carrier's centre of gravity.
enum class window_frame { planet, carried };

// Appends a zero-window problem for the file (at `line`, the first line that makes
// triangles) when any of its patches counts for one height or none.
void check_windows(const std::string& file, int32_t line, const std::vector<patch_window>& windows,
                   window_frame frame, problem_list& out);

}  // namespace qvcheck
