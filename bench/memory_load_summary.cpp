// The summary's table of memory, load and query time for big terrains, the engine's
// beside Embree's and the carried surfaces', with each ratio against its target.
#include <cmath>
#include <cstdio>
#include <string>

#include "summary_reporter.h"

namespace {

// Each size gets an engine row and an Embree row in the table, then seven checks of its own; a
// size with no benchmark of its name shows "-" in the table and "not run" in the checks.
const int64_t sizes[] = {100000, 1000000, 4000000};

// The figures of one side at one size; NaN where a benchmark was not run.
struct side_figures {
    // Both are read from the load benchmark's counters, and the reporter already gives them per
    // triangle.
    double resident = NAN, peak = NAN;  // bytes a triangle
    double load_ms = NAN, cache_ms = NAN;
    double random_ns = NAN, path_ns = NAN;
};

// Every figure is looked up by benchmark name, so a missing benchmark comes back as NaN. Times
// come back in nanoseconds; dividing by 1e6 gives milliseconds, so 250,000,000 ns becomes 250 ms.
// Both queries are on the indexed terrain: query_name(0, n, 1, 0) is
// "BM_Query/soup:0/triangles:n/index:1/path:0".
side_figures engine_figures(const summary_reporter& r, int64_t n) {
    const std::string load = "BM_Load/triangles:" + std::to_string(n);
    side_figures f;
    f.resident = r.counter(load, "resident_bytes_per_triangle");
    f.peak = r.counter(load, "peak_bytes_per_triangle");
    f.load_ms = r.ns(load) / 1e6;
    // Loading the same terrain again from the cache of built tables.
    f.cache_ms = r.ns("BM_CacheLoad/triangles:" + std::to_string(n)) / 1e6;
    f.random_ns = r.ns(query_name(0, n, 1, 0));
    f.path_ns = r.ns(query_name(0, n, 1, 1));
    return f;
}

// cache_ms is left at NaN because Embree has no cache load. Its table cell therefore prints "-".
side_figures embree_figures(const summary_reporter& r, int64_t n) {
    const std::string load = "BM_EmbreeLoad/triangles:" + std::to_string(n);
    const std::string query = "BM_EmbreeQuery/triangles:" + std::to_string(n);
    side_figures f;
    f.resident = r.counter(load, "resident_bytes_per_triangle");
    f.peak = r.counter(load, "peak_bytes_per_triangle");
    f.load_ms = r.ns(load) / 1e6;
    // The random and path queries differ only in the "/path:" argument, 0 or 1, the same argument
    // the engine's query names end in.
    f.random_ns = r.ns(query + "/path:0");
    f.path_ns = r.ns(query + "/path:1");
    return f;
}

// A figure with one decimal, or "-" when it was not run.
std::string figure(double value) {
    // The NaN test has to come first so that a missing figure prints as "-" rather than as a
    // number. For example, 12.345 becomes "12.3".
    if (std::isnan(value)) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// A figure in a column of `width`, or "-" when it was not run.
void cell(double value, int width) {
    // The width of 11 matches the header's %11s columns, so figures line up right-aligned under
    // their headings.
    if (std::isnan(value))
        std::printf(" %*s", width, "-");
    else
        std::printf(" %*.1f", width, value);
}

// The six values are printed in the header's column order. The Embree row passes an empty size so
// that it reads as the second row of the same size.
void row(const char* size, const char* who, const side_figures& f) {
    std::printf("  %9s %-7s", size, who);
    for (double v : {f.resident, f.peak, f.load_ms, f.cache_ms, f.random_ns, f.path_ns}) cell(v, 11);
    std::printf("\n");
}

}  // namespace

void print_memory_and_load(const summary_reporter& r) {
    std::printf("\nMemory, load time and queries on a terrain grid, the engine and Embree 3 in the same run\n"
                "(medians of wall-clock times; Embree on one thread, its own parse of the mesh text included;\n"
                "- where not run):\n");
    std::printf("  %9s %-7s %11s %11s %11s %11s %11s %11s\n", "triangles", "", "resident", "peak", "first load",
                "cache load", "query", "query");
    std::printf("  %9s %-7s %11s %11s %11s %11s %11s %11s\n", "", "", "B/triangle", "B/triangle", "ms", "ms",
                "random ns", "path ns");
    for (int64_t n : sizes) {
        const std::string size = std::to_string(n);
        row(size.c_str(), "engine", engine_figures(r, n));
        row("", "Embree", embree_figures(r, n));
    }

    for (int64_t n : sizes) {
        // A NaN on either side carries through the division, so check prints "not run" for that
        // ratio. For example, an engine resident of 40 B against an Embree peak of 100 B gives
        // 0.4, which meets the target of at most 0.5.
        const side_figures e = engine_figures(r, n), x = embree_figures(r, n);
        std::printf(" %lld triangles:\n", static_cast<long long>(n));
        check("resident after loading, index included", e.resident, "B", 64, true);
        check("resident against Embree's peak", e.resident / x.peak, "x", 0.5, true);
        check("peak while loading against resident", e.peak / e.resident, "x", 1.5, true);
        check("first load against Embree's parse and build", e.load_ms / x.load_ms, "x", 0.5, true);
        check("cache load against Embree's parse and build", e.cache_ms / x.load_ms, "x", 0.1, true);
        check("query at random places against Embree's", e.random_ns / x.random_ns, "x", 0.5, true);
        check("query along a path against Embree's", e.path_ns / x.path_ns, "x", 0.5, true);
    }

    // The carried-surface benchmarks are not per size: each is one named benchmark, and missing
    // figures print as "-".
    std::printf(" Carried surfaces, priced the same way:\n");
    std::printf("  a class carrying 1e6 triangles: resident (its class index included) %s B/triangle, peak %s "
                "B/triangle, loaded in %s ms\n",
                figure(r.counter("BM_CarriedBigLoad", "resident_bytes_per_triangle")).c_str(),
                figure(r.counter("BM_CarriedBigLoad", "peak_bytes_per_triangle")).c_str(),
                figure(r.ns("BM_CarriedBigLoad") / 1e6).c_str());
    std::printf("  each further carrier of a loaded class: %s B\n",
                figure(r.counter("BM_CarrierMemory", "bytes_per_carrier")).c_str());
    // The "carried:1" and "carried:0" arguments select the carried and fixed forms of the same
    // deck.
    std::printf("  a query over a 2e4-triangle deck at random places: carried %s ns, the same deck fixed %s ns\n",
                figure(r.ns("BM_CarriedQuery/carried:1")).c_str(), figure(r.ns("BM_CarriedQuery/carried:0")).c_str());
}
