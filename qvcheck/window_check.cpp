// The altitude window check (see window_check.h). One problem per file, told by its
// first closed patch, with a window to set that suits the frame.
#include "window_check.h"

#include <cstdio>

namespace qvcheck {

namespace {

// Formats with %g, so a height of 100 prints as "100" and 0.5 as "0.5", with no trailing zeros.
std::string number(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

// Counts the closed patches and keeps the first as the example the message quotes. For example,
// windows (0,500), (3,3) and (5,1) give closed = 2 and example psa = pea = 3, so the message reads
// "2 of its 3 patches" and counts them at height 3.
void check_windows(const std::string& file, int32_t line, const std::vector<patch_window>& windows,
                   window_frame frame, problem_list& out) {
    size_t closed = 0;
    patch_window example;
    for (const patch_window& w : windows) {
        // Only a window with pea strictly above psa is open; pea equal to psa counts as closed.
        if (w.pea > w.psa) continue;
        if (!closed) example = w;
        ++closed;
    }
    // No closed patch, or an empty window list, adds nothing.
    if (!closed) return;
    const bool carried = frame == window_frame::carried;
    const std::string which = closed == windows.size() ? "its patches"
                                                       : std::to_string(closed) + " of its " +
                                                             std::to_string(windows.size()) + " patches";
    std::string message;
    // The first closed patch alone picks the wording: both zero, both equal, or reversed. Other
    // closed patches show only in the count.
    if (example.psa == 0 && example.pea == 0)
        message = "psa and pea are both 0 or missing: " + which + " count only for " +
                  (carried ? "a vessel exactly level with the carrier's centre of gravity"
                           : "a vessel at an altitude of exactly 0") +
                  " (set psa and pea before the lines that make triangles, e.g. " +
                  (carried ? "psa = -20 and pea = 100" : "psa = -10 and pea = 500") + ")";
    else if (example.psa == example.pea)
        message = "psa and pea are both " + number(example.psa) + ": " + which + " count only for a vessel at exactly " +
                  (carried ? "that height above the carrier's centre of gravity" : "that altitude");
    else
        message = "pea (" + number(example.pea) + ") is below psa (" + number(example.psa) + "): " + which +
                  " count for no " + (carried ? "height" : "altitude");
    // At most one problem per call, whatever the count of closed patches.
    out.push_back(problem{"zero-window", file, line, message});
}

}  // namespace qvcheck
