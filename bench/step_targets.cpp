// The summary's lines for the per-step work, the query index and loading: the
// targets of the earlier issues, with the ratios between their figures.
#include <cstdio>

#include "summary_reporter.h"

void print_step_targets(const summary_reporter& r) {
    std::printf("\nThe targets (median of this run, native build, one thread):\n");
    // shape is query_name's "soup:" argument: 0 is the terrain grid and 1 is the triangle soup.
    for (int shape : {0, 1}) {
        const char* kind = shape ? "triangle soup" : "terrain grid";
        std::printf(" %s:\n", kind);
        for (int64_t n : {1000, 10000, 100000, 1000000}) {
            // index:0 is the linear scan and index:1 the index. The speedup is scan divided by
            // random, so 3,000,000 ns against 300 ns prints 10000 times faster.
            double scan = r.ns(query_name(shape, n, 0, 0)), random = r.ns(query_name(shape, n, 1, 0)),
                   path = r.ns(query_name(shape, n, 1, 1));
            std::printf("  %8lld triangles: scan %10.0f ns, index %6.0f ns at random, %6.0f ns along a path; "
                        "%7.0f times faster\n",
                        static_cast<long long>(n), scan, random, path, scan / random);
        }
    }
    const int64_t m = 1000000;
    check("query, 1e6-triangle terrain, random locations", r.ns(query_name(0, m, 1, 0)), "ns", 300, true);
    check("query, 1e6-triangle terrain, along a path", r.ns(query_name(0, m, 1, 1)), "ns", 100, true);
    // below is false here, so this target is a floor: the ratio must be at least 5000.
    check("index against scan, 1e6-triangle terrain, random locations",
          r.ns(query_name(0, m, 0, 0)) / r.ns(query_name(0, m, 1, 0)), "x", 5000, false);
    // Dividing by 1e6 turns nanoseconds per step into milliseconds.
    check("one step of 1000 vessels over 100 surfaces of 1e4 triangles", r.ns("BM_Step/vessels:1000") / 1e6, "ms", 2,
          true);
    check("loading a 1e6-triangle mesh", r.ns("BM_Load/triangles:1000000") / 1e6, "ms", 500, true);
    check("peak memory per patch while loading it, index included",
          r.counter("BM_Load/triangles:1000000", "peak_bytes_per_triangle"), "B", 250, true);
    // Both steps are divided by 1e3 for microseconds. The ratio that follows is carried over
    // fixed, so a value under 2 means carrying at most doubles the step.
    const double fixed_step = r.ns("BM_CarriedStep/carried:0"), carried_step = r.ns("BM_CarriedStep/carried:1");
    std::printf("  a step of 1000 vessels with 100 decks of 2e4 triangles: fixed %.0f us, carried %.0f us\n",
                fixed_step / 1e3, carried_step / 1e3);
    check("carried step against the same decks fixed", carried_step / fixed_step, "x", 2, true);
    const double fixed_query = r.ns("BM_CarriedQuery/carried:0"), carried_query = r.ns("BM_CarriedQuery/carried:1");
    std::printf("  a query over a 2e4-triangle deck: fixed %.0f ns, carried %.0f ns\n", fixed_query, carried_query);
    check("carried query against the same deck fixed", carried_query / fixed_query, "x", 1.5, true);
    std::printf("  a step of 10000 carriers of one class, each standing among the others: %.1f ms\n",
                r.ns("BM_ManyCarriers") / 1e6);
    std::printf("  loading a class that carries 1e6 triangles: %.0f ms, %.0f bytes kept a triangle\n",
                r.ns("BM_CarriedBigLoad") / 1e6, r.counter("BM_CarriedBigLoad", "resident_bytes_per_triangle"));
    check("memory of each further carrier of a loaded class", r.counter("BM_CarrierMemory", "bytes_per_carrier"), "B",
          1024, true);
    // The ratio is general over mesh, so a value above 1 means the mesh reader is faster.
    std::printf("  mesh number reader %.1f ns, general reader %.1f ns: %.1f times faster\n", r.ns("BM_NumberMesh"),
                r.ns("BM_NumberGeneral"), r.ns("BM_NumberGeneral") / r.ns("BM_NumberMesh"));
    std::printf("  the query's start point: portable sines and cosines %.1f ns, the x87's %.1f ns\n",
                r.ns("BM_StartPointPortable"), r.ns("BM_StartPointX87"));
}
