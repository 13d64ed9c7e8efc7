// The engine's per-step work and its loading, measured side by side in one run:
// the elevation query through the exported interface against the plain scan on
// generated terrain grids and triangle soups, one simulation step of many vessels,
// loading a big mesh (time and peak memory per patch), and the mesh's number
// reader against the general one. At the end it prints the figures the targets
// speak of, with the ratios between them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench_worlds.h"
#include "dravost/engine_contract.h"
#include "dravost/numbers.h"
#include "dravost/settings_text.h"
#include "engine_state.h"
#include "entries.h"
#include "export_edge.h"
#include "heap_meter.h"
#include "load/mesh_numbers.h"
#include "math/sine_cosine.h"
#include "math/x87_math.h"
#include "query/elevation.h"
#include "vessel_api.h"

namespace {

// ---- The elevation query ---------------------------------------------------

// The planet "Bench" holding one surface of a generated mesh, loaded once for all
// the benchmarks that query it.
struct query_world {
    world_shape shape = world_shape::terrain;
    int64_t triangles = 0;
    std::unique_ptr<simfolder> folder;
};
query_world current;

void use_world(world_shape shape, int64_t triangles) {
    if (current.folder && current.shape == shape && current.triangles == triangles) return;
    current.folder.reset();
    current.folder = std::make_unique<simfolder>();
    current.shape = shape;
    current.triangles = triangles;
    add_surface(*current.folder, "Bench", "ground", make_mesh(shape, triangles), 0, 0);
    write_manifest(*current.folder, "Bench", "ground\n");
    load_planet("Bench");
}

// Locations inside the surface's footprint: random, or a vessel's path of 1 m steps.
std::vector<std::pair<double, double>> locations(bool path, int64_t triangles) {
    const double half = half_width(triangles) * 0.95;
    std::vector<std::pair<double, double>> at;
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> unit(-1, 1);
    if (!path) {
        for (int k = 0; k < 65536; ++k) at.push_back({half * unit(rng) / bench_radius, half * unit(rng) / bench_radius});
        return at;
    }
    // A straight drive across the footprint and back, one metre a step.
    const double heading = 0.6;
    double x = -half * std::cos(heading), y = -half * std::sin(heading);
    for (int k = 0; k < 65536; ++k) {
        at.push_back({x / bench_radius, y / bench_radius});
        x += std::cos(heading), y += std::sin(heading);
        if (std::fabs(x) > half || std::fabs(y) > half) x = -half * std::cos(heading), y = -half * std::sin(heading);
    }
    return at;
}

// The plain scan behind the same edge and planet lookup as the export.
double scan_query(const char* planet, double alt, double lat, double lon) {
    return dravost::at_edge(no_answer, [&] {
        int32_t p = dravost::find_planet(dravost::eng.tables, planet);
        return p < 0 ? no_answer : dravost::elevation_scan(dravost::eng.tables, dravost::eng.settings, p, query_mode::within_window, alt, lat, lon).height;
    });
}

// state.range: 0 shape (0 terrain, 1 soup), 1 triangles, 2 index (1) or scan (0),
// 3 path (1) or random (0).
void BM_Query(benchmark::State& state) {
    const auto shape = state.range(0) ? world_shape::soup : world_shape::terrain;
    const int64_t triangles = state.range(1);
    const bool indexed = state.range(2) != 0, path = state.range(3) != 0;
    use_world(shape, triangles);
    const auto at = locations(path, triangles);
    size_t k = 0;
    for (auto _ : state) {
        const auto& [lat, lon] = at[k++ & (at.size() - 1)];
        double e = indexed ? VSGetAbsElvLoc("Bench", 10, lat, lon) : scan_query("Bench", 10, lat, lon);
        benchmark::DoNotOptimize(e);
    }
    // The share of the locations over a surface, asked apart from the timed calls:
    // the export answers only a height, and 0 is also a surface at the sphere.
    const int32_t planet = dravost::find_planet(dravost::eng.tables, "Bench");
    int64_t over = 0;
    for (const auto& [lat, lon] : at)
        over += dravost::elevation(dravost::eng.tables, dravost::eng.settings, planet, query_mode::within_window, 10,
                                   lat, lon).hit;
    state.counters["found"] = static_cast<double>(over) / static_cast<double>(at.size());
    state.counters["patches"] = static_cast<double>(dravost::eng.tables.patches.size());
}

void query_args(benchmark::internal::Benchmark* b) {
    for (int shape : {0, 1})
        for (int64_t n : {1000, 10000, 100000, 1000000})
            for (int path : {0, 1})
                for (int indexed : {0, 1}) {
                    // The scan of a million triangles is the slow reference: measure it
                    // at random locations only.
                    if (!indexed && path) continue;
                    b->Args({shape, n, indexed, path});
                }
    b->ArgNames({"soup", "triangles", "index", "path"});
}
BENCHMARK(BM_Query)->Apply(query_args)->Unit(benchmark::kNanosecond);

// ---- One simulation step ------------------------------------------------------

// A base of 100 surfaces of 1e4 triangles each on planet "Base", 10 by 10, and the
// vessels standing about on it (10 classes), described to the engine as the
// plug-in does every step: setfor, then maincall.
struct step_world {
    std::unique_ptr<simfolder> folder;
    std::vector<maincalltyp> vessels;
    std::vector<setfortyp> classes;
};
step_world base;

void use_base(size_t vessels) {
    if (!base.folder) {
        base.folder = std::make_unique<simfolder>();
        const std::string mesh = make_mesh(world_shape::terrain, 10000);
        std::string names;
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j) {
                std::string name = "piece" + std::to_string(i * 10 + j);
                add_surface(*base.folder, "Base", name, mesh, (i - 4.5) * 100 / bench_radius * 180 / M_PI,
                            (j - 4.5) * 100 / bench_radius * 180 / M_PI);
                names += name + "\n";
            }
        write_manifest(*base.folder, "Base", names);
    }
    if (base.vessels.size() == vessels) return;
    load_planet("Base");
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> unit(-1, 1);
    base.classes.assign(10, setfortyp{});
    for (size_t c = 0; c < 10; ++c) {
        setfortyp& s = base.classes[c];
        std::snprintf(s.pname, sizeof s.pname, "Base");
        std::snprintf(s.cname, sizeof s.cname, "Class%zu", c);
        s.cogelev = 2, s.vsize = 10, s.pradius = bench_radius;
        setfor(&s);
    }
    base.vessels.assign(vessels, maincalltyp{});
    for (size_t k = 0; k < vessels; ++k) {
        maincalltyp& m = base.vessels[k];
        std::snprintf(m.pname, sizeof m.pname, "Base");
        std::snprintf(m.cname, sizeof m.cname, "Class%zu", k % 10);
        m.vhandle = static_cast<uint32_t>(0x40000 + 16 * k);
        m.lat = 500 * unit(rng) / bench_radius;
        m.lon = 500 * unit(rng) / bench_radius;
        m.alt = 7;
        m.pcentre = v3typ{0, -(bench_radius + m.alt), 0};
    }
}

void BM_Step(benchmark::State& state) {
    use_base(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        for (size_t k = 0; k < base.vessels.size(); ++k) {
            benchmark::DoNotOptimize(setfor(&base.classes[k % 10]));
            benchmark::DoNotOptimize(maincall(&base.vessels[k]));
        }
    }
    state.counters["vessels"] = static_cast<double>(base.vessels.size());
}
BENCHMARK(BM_Step)->Arg(1)->Arg(100)->Arg(1000)->ArgName("vessels")->Unit(benchmark::kMicrosecond);

// ---- Loading ----------------------------------------------------------------------

void BM_Load(benchmark::State& state) {
    simfolder folder;
    add_surface(folder, "Heavy", "terrain", make_mesh(world_shape::terrain, state.range(0)), 10, 20);
    write_manifest(folder, "Heavy", "terrain\n");
    int64_t patches = 0;
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dravost::release_engine(dravost::eng);
        initqv();
        const size_t before = heap.now;
        heap.reset_peak();
        state.ResumeTiming();
        patches = load_planet("Heavy");
        state.PauseTiming();
        peak = static_cast<double>(heap.peak - before);
        state.ResumeTiming();
    }
    state.counters["patches"] = static_cast<double>(patches);
    state.counters["peak_bytes_per_patch"] = peak / static_cast<double>(patches);
}
BENCHMARK(BM_Load)->Arg(100000)->Arg(1000000)->ArgName("triangles")->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- Number reading -----------------------------------------------------------------

std::vector<std::string> number_texts() {
    std::vector<std::string> t;
    std::mt19937_64 rng(3);
    std::uniform_real_distribution<double> unit(-1, 1);
    char buf[64];
    for (int k = 0; k < 4096; ++k) {
        std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(rng() % 7), unit(rng) * std::pow(10, rng() % 5));
        t.push_back(buf);
    }
    return t;
}

void BM_NumberGeneral(benchmark::State& state) {
    const auto texts = number_texts();
    size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(dravost::read_number(texts[k++ & 4095]));
}
BENCHMARK(BM_NumberGeneral);

void BM_NumberMesh(benchmark::State& state) {
    const auto texts = number_texts();
    size_t k = 0;
    for (auto _ : state) {
        const std::string& s = texts[k++ & 4095];
        benchmark::DoNotOptimize(dravost::read_mesh_number(s.data(), s.data() + s.size()));
    }
}
BENCHMARK(BM_NumberMesh);

// ---- The query's start point -------------------------------------------------------

// The point above a location as every query forms it: the sines and cosines of its
// latitude and longitude, by the x87's own instructions or by the portable doubles.
void BM_StartPointX87(benchmark::State& state) {
    double lat = 0.3, lon = -1.2;
    for (auto _ : state) {
        const long double r = 1737400, cl = dravost::x87_cos(lat), sl = dravost::x87_sin(lat), co = dravost::x87_cos(lon),
                          so = dravost::x87_sin(lon);
        benchmark::DoNotOptimize(static_cast<double>(r * cl * co) + static_cast<double>(r * cl * so) +
                                 static_cast<double>(r * sl));
        lat += 1e-7, lon += 1e-7;
    }
}
BENCHMARK(BM_StartPointX87);

void BM_StartPointPortable(benchmark::State& state) {
    double lat = 0.3, lon = -1.2;
    for (auto _ : state) {
        double sl, cl, so, co;
        dravost::sine_cosine(lat, sl, cl);
        dravost::sine_cosine(lon, so, co);
        const long double r = 1737400;
        benchmark::DoNotOptimize(static_cast<double>(r * cl * co) + static_cast<double>(r * cl * so) +
                                 static_cast<double>(r * sl));
        lat += 1e-7, lon += 1e-7;
    }
}
BENCHMARK(BM_StartPointPortable);

// ---- The summary ----------------------------------------------------------------------

// Collects every run's time per iteration and counters, then prints the targets'
// figures after the usual table.
class summary_reporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, benchmark::BenchmarkReporter::Run> runs;
    void ReportRuns(const std::vector<Run>& report) override {
        ConsoleReporter::ReportRuns(report);
        for (const Run& r : report) runs[r.benchmark_name()] = r;
    }
    // A benchmark's median over its repetitions, or its one run when it was run once.
    const Run* find(const std::string& name) const {
        auto it = runs.find(name + "_median");
        if (it == runs.end()) it = runs.find(name);
        return it == runs.end() ? nullptr : &it->second;
    }
    // Nanoseconds per iteration, or NaN when it was not run.
    double ns(const std::string& name) const {
        const Run* r = find(name);
        if (!r) return NAN;
        return r->GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
               benchmark::GetTimeUnitMultiplier(r->time_unit);
    }
    double counter(const std::string& name, const std::string& key) const {
        const Run* r = find(name);
        if (!r) return NAN;
        auto c = r->counters.find(key);
        return c == r->counters.end() ? NAN : static_cast<double>(c->second);
    }
};

std::string query_name(int shape, int64_t n, int indexed, int path) {
    return "BM_Query/soup:" + std::to_string(shape) + "/triangles:" + std::to_string(n) +
           "/index:" + std::to_string(indexed) + "/path:" + std::to_string(path);
}

void check(const char* what, double value, const char* unit, double target, bool below) {
    bool met = below ? value <= target : value >= target;
    std::printf("  %-62s %12.2f %-4s (target %s %g) %s\n", what, value, unit, below ? "<=" : ">=", target,
                std::isnan(value) ? "not run" : (met ? "met" : "MISSED"));
}

void print_summary(const summary_reporter& r) {
    std::printf("\nThe targets (median of this run, native build, one thread):\n");
    for (int shape : {0, 1}) {
        const char* kind = shape ? "triangle soup" : "terrain grid";
        std::printf(" %s:\n", kind);
        for (int64_t n : {1000, 10000, 100000, 1000000}) {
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
    check("index against scan, 1e6-triangle terrain, random locations",
          r.ns(query_name(0, m, 0, 0)) / r.ns(query_name(0, m, 1, 0)), "x", 5000, false);
    check("one step of 1000 vessels over 100 surfaces of 1e4 triangles", r.ns("BM_Step/vessels:1000") / 1e6, "ms", 2,
          true);
    check("loading a 1e6-triangle mesh", r.ns("BM_Load/triangles:1000000/iterations:3") / 1e6, "ms", 500, true);
    check("peak memory per patch while loading it, index included",
          r.counter("BM_Load/triangles:1000000/iterations:3", "peak_bytes_per_patch"), "B", 250, true);
    std::printf("  mesh number reader %.1f ns, general reader %.1f ns: %.1f times faster\n", r.ns("BM_NumberMesh"),
                r.ns("BM_NumberGeneral"), r.ns("BM_NumberGeneral") / r.ns("BM_NumberMesh"));
    std::printf("  the query's start point: portable sines and cosines %.1f ns, the x87's %.1f ns\n",
                r.ns("BM_StartPointPortable"), r.ns("BM_StartPointX87"));
}

}  // namespace

int main(int argc, char** argv) {
    // Every benchmark runs three times and the table shows the mean, median and spread
    // of the three, so that the summary's figures are medians; options given on the
    // command line come after these and override them.
    std::vector<char*> args(argv, argv + argc + 1);  // with the closing null
    char repetitions[] = "--benchmark_repetitions=3", aggregates[] = "--benchmark_display_aggregates_only=true";
    args.insert(args.begin() + 1, {repetitions, aggregates});
    int count = argc + 2;
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    // The engine's exports set 64-bit x87 precision themselves; the scan reference is
    // called behind the same edge.
    summary_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    print_summary(reporter);
    current.folder.reset();
    base.folder.reset();
    benchmark::Shutdown();
    return 0;
}
