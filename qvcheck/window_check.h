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

// The windows of a surface's patches, first to last, from what the engine loaded
// (a planet's surfaces or the Vessels folder).
template <class Loaded> std::vector<patch_window> windows_of(const Loaded& loaded, int32_t first, int32_t last) {
    std::vector<patch_window> out;
    for (int32_t i = first; i <= last; ++i) {
        const auto p = patch_at(loaded, i);
        out.push_back(patch_window{p.psa, p.pea});
    }
    return out;
}

// Appends a zero-window problem for the file (at `line`, the first line that makes
// triangles) when any of its patches counts for one height or none.
void check_windows(const std::string& file, int32_t line, const std::vector<patch_window>& windows,
                   window_frame frame, problem_list& out);

}  // namespace qvcheck
