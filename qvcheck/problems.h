// One problem qvcheck found in a planet's files: where it is, what kind it is and
// what the engine does about it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qvcheck {

struct problem {
    std::string kind;     // manifest-entry, unknown-key, not-a-number, missing-mesh, bad-index,
                          // degenerate-triangle, truncated-mesh, stray-corner, late-placement,
                          // zero-window, empty-surface
    std::string file;     // as the system writes paths: backslashes, relative to the main folder
    int32_t line = 0;     // 1-based; 0 for the whole file
    std::string message;
};

using problem_list = std::vector<problem>;

}  // namespace qvcheck
