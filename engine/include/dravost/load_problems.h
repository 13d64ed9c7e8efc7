// What the loader skips or ignores in a planet's files, told to a caller that asks
// for it (the surface authors' checking tool). The engine inside the simulator
// passes no sink: the loader then reports nothing and builds no text.
#pragma once
#include <cstdint>
#include <string>

namespace dravost {

// The skips only the loader sees.
enum class load_problem_kind : uint8_t {
    manifest_entry,       // a manifest line whose definition file does not exist
    missing_mesh,         // a "mesh" line whose file does not exist or cannot be read
    bad_index,            // a mesh triangle naming a vertex its group lacks
    degenerate_triangle,  // a triangle of zero area, or one not placed (a corner not finite)
    truncated_mesh,       // a mesh file that ends before its counts say
    stray_corner,         // "p0", "p1", "p2" or "!pend" with no triangle open
    no_class,             // a definition of the Vessels folder without a "class" line: no vessel carries it
    repeated_class,       // a second "class" line: the last counts
    not_for_here,         // a key that means nothing in this folder (planet or Vessels): ignored
};

// One problem: where it is (a system path relative to the simulator's main folder,
// and a 1-based line, 0 for the whole file), the text concerned (a manifest line, a
// mesh name) and what the loader did about it.
struct load_problem {
    load_problem_kind kind;
    std::string file;
    int32_t line = 0;
    std::string subject;
    std::string message;
};

// Where problems go: a function and its context, or none.
struct load_sink {
    void (*report)(void* context, const load_problem& problem) = nullptr;
    void* context = nullptr;
};

inline bool wants_problems(const load_sink& sink) { return sink.report != nullptr; }

inline void report_problem(const load_sink& sink, load_problem problem) {
    if (sink.report) sink.report(sink.context, problem);
}

}  // namespace dravost
