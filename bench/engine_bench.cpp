// The engine's per-step work and its loading, measured side by side in one run:
// the elevation query through the exported interface against the plain scan on
// generated terrain grids and triangle soups, one simulation step of many vessels,
// loading big terrains (time, memory kept and peak per triangle), surfaces carried
// by vessels, and the mesh's number reader against the general one. At the end it
// prints the figures the targets speak of (summary_reporter.h), beside Embree's
// where the program was built with it (embree_bench.cpp).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <cstdio>
#include <cstring>
#include <random>
#include <sstream>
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
#include "summary_reporter.h"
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
    const auto at = query_places(path, triangles);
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
    state.counters["patches"] = static_cast<double>(fixed_triangles());
}

void query_args(benchmark::internal::Benchmark* b) {
    for (int shape : {0, 1})
        for (int64_t n : {1000, 10000, 100000, 1000000, 4000000})
            for (int path : {0, 1})
                for (int indexed : {0, 1}) {
                    // The scan of a million triangles is the slow reference: measure it
                    // at random locations only. The biggest world is a terrain asked
                    // through the index, beside Embree's.
                    if (!indexed && path) continue;
                    if (n > 1000000 && (shape || !indexed)) continue;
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

// ---- Surfaces carried by vessels -------------------------------------------------

// Planet "Ships": 100 vessels of class "Carrier", 10 by 10 and 150 m apart, among
// 1000 vessels; the class carries a 20 000-triangle deck (a rolling terrain mesh,
// 100 m square). Against it, the same decks fixed to the planet where the carriers
// stand (the carriers then carry nothing).
struct carrier_world {
    std::unique_ptr<simfolder> folder;
    bool carried = false;
    std::vector<maincalltyp> vessels;
    setfortyp carrier_class{}, rider_class{};
};
carrier_world ships;

constexpr int carrier_rows = 10;
constexpr double carrier_spacing = 150;
constexpr int64_t deck_triangles = 20000;

// Where carrier k stands: metres north and east of the planet's 0/0.
std::pair<double, double> carrier_place(int k) {
    return {(k / carrier_rows - 4.5) * carrier_spacing, (k % carrier_rows - 4.5) * carrier_spacing};
}

maincalltyp described(const char* cls, vhandletyp handle, double north, double east, double alt) {
    maincalltyp m{};
    std::snprintf(m.pname, sizeof m.pname, "Ships");
    std::snprintf(m.cname, sizeof m.cname, "%s", cls);
    m.vhandle = handle;
    m.lat = north / bench_radius;
    m.lon = east / bench_radius;
    m.alt = alt;
    m.pcentre = v3typ{0, -(bench_radius + alt), 0};
    return m;
}

void use_ships(bool carried, int carriers, int vessels) {
    if (ships.folder && ships.carried == carried && static_cast<int>(ships.vessels.size()) == vessels) return;
    ships = carrier_world{};
    ships.folder = std::make_unique<simfolder>();
    ships.carried = carried;
    const simfolder& folder = *ships.folder;
    folder.write("meshes\\deck.msh", make_mesh(world_shape::terrain, deck_triangles));
    if (carried) {
        folder.write("dravost\\Vessels\\manifest.qvres", "deck\n");
        folder.write("dravost\\Vessels\\deck.cfg", "class = Carrier\npsa = -1000\npea = 1000\nmesh = deck\n");
    } else {
        std::string names;
        for (int k = 0; k < carriers; ++k) {
            const auto [north, east] = carrier_place(k);
            std::ostringstream cfg;
            cfg.precision(17);
            cfg << "base-lat = " << north / bench_radius * 180 / M_PI << "\nbase-lon = " << east / bench_radius * 180 / M_PI
                << "\npsa = -1000\npea = 100000\nmesh = deck\n";
            folder.write("dravost\\Ships\\deck" + std::to_string(k) + ".cfg", cfg.str());
            names += "deck" + std::to_string(k) + "\n";
        }
        write_manifest(folder, "Ships", names);
    }
    load_planet("Ships");
    for (setfortyp* s : {&ships.carrier_class, &ships.rider_class}) {
        std::snprintf(s->pname, sizeof s->pname, "Ships");
        std::snprintf(s->cname, sizeof s->cname, s == &ships.carrier_class ? "Carrier" : "Rider");
        s->cogelev = 2, s->vsize = 10, s->pradius = bench_radius;
        setfor(s);
    }
    // Every tenth vessel a carrier; the riders anywhere over the carriers' square.
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> unit(-1, 1);
    const double half = carrier_rows / 2.0 * carrier_spacing;
    int placed = 0;
    for (int k = 0; k < vessels; ++k) {
        const vhandletyp handle = static_cast<vhandletyp>(0x50000 + 16 * k);
        if (k % 10 == 0 && placed < carriers) {
            const auto [north, east] = carrier_place(placed++);
            ships.vessels.push_back(described("Carrier", handle, north, east, 0));
        } else {
            ships.vessels.push_back(described("Rider", handle, half * unit(rng), half * unit(rng), 7));
        }
    }
}

void step_ships() {
    for (const maincalltyp& m : ships.vessels) {
        benchmark::DoNotOptimize(setfor(m.cname[0] == 'C' ? &ships.carrier_class : &ships.rider_class));
        benchmark::DoNotOptimize(maincall(&m));
    }
}

// state.range(0): the decks carried (1) or fixed (0).
void BM_CarriedStep(benchmark::State& state) {
    use_ships(state.range(0) != 0, 100, 1000);
    step_ships();
    for (auto _ : state) step_ships();
    state.counters["vessels"] = static_cast<double>(ships.vessels.size());
}
BENCHMARK(BM_CarriedStep)->Arg(0)->Arg(1)->ArgName("carried")->Unit(benchmark::kMicrosecond);

// One carrier at the planet's 0/0 (or its deck fixed there), asked at random places
// over the deck through the export.
void BM_CarriedQuery(benchmark::State& state) {
    const bool carried = state.range(0) != 0;
    use_ships(carried, 1, 1);
    ships.vessels[0] = described("Carrier", 0x50000, 0, 0, 0);
    if (!carried) {
        // The fixed deck at 0/0, where the one carrier stands.
        ships.folder->write("dravost\\Ships\\deck0.cfg", "base-lat = 0\nbase-lon = 0\npsa = -1000\npea = 100000\nmesh = deck\n");
        load_planet("Ships");
        setfor(&ships.carrier_class);
    }
    step_ships();
    const double half = half_width(deck_triangles) * 0.95;
    std::mt19937_64 rng(9);
    std::uniform_real_distribution<double> unit(-1, 1);
    std::vector<std::pair<double, double>> at;
    for (int k = 0; k < 4096; ++k) at.push_back({half * unit(rng) / bench_radius, half * unit(rng) / bench_radius});
    size_t k = 0;
    for (auto _ : state) {
        const auto& [lat, lon] = at[k++ & 4095];
        benchmark::DoNotOptimize(VSGetAbsElvLoc("Ships", 7, lat, lon));
    }
    int64_t over = 0;
    for (const auto& [lat, lon] : at) over += VSGetAbsElvLoc("Ships", 7, lat, lon) > 1;
    state.counters["found"] = static_cast<double>(over) / static_cast<double>(at.size());
}
BENCHMARK(BM_CarriedQuery)->Arg(0)->Arg(1)->ArgName("carried")->Unit(benchmark::kNanosecond);

// Ten thousand carriers of the one class, a hundred rows of a hundred 150 m apart,
// every one of them also a vessel that stands on the others: one step.
void BM_ManyCarriers(benchmark::State& state) {
    use_ships(true, 100, 1000);  // the Vessels folder and the classes
    std::vector<maincalltyp> fleet;
    for (int k = 0; k < 10000; ++k)
        fleet.push_back(described("Carrier", static_cast<vhandletyp>(0x700000 + 16 * k), (k / 100 - 49.5) * carrier_spacing,
                                  (k % 100 - 49.5) * carrier_spacing, 0));
    auto step = [&] {
        for (const maincalltyp& m : fleet) {
            benchmark::DoNotOptimize(setfor(&ships.carrier_class));
            benchmark::DoNotOptimize(maincall(&m));
        }
    };
    step();
    for (auto _ : state) step();
    ships = carrier_world{};
    state.counters["vessels"] = static_cast<double>(fleet.size());
}
BENCHMARK(BM_ManyCarriers)->Unit(benchmark::kMillisecond);

// Times `load` (which answers the triangles it loaded) after `before` readies each
// one (untimed), the engine released first; counts the heap the engine keeps
// afterwards and the most it held meanwhile, each per triangle, index included.
template <class Before, class Load> void time_loads(benchmark::State& state, Before before, Load load) {
    int64_t triangles = 0;
    double kept = 0, peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dravost::release_engine(dravost::eng);
        before();
        const size_t start = heap.now;
        heap.reset_peak();
        state.ResumeTiming();
        triangles = load();
        state.PauseTiming();
        kept = static_cast<double>(heap.now - start);
        peak = static_cast<double>(heap.peak - start);
        state.ResumeTiming();
    }
    state.counters["patches"] = static_cast<double>(triangles);
    state.counters["resident_bytes_per_triangle"] = kept / static_cast<double>(triangles);
    state.counters["peak_bytes_per_triangle"] = peak / static_cast<double>(triangles);
    dravost::release_engine(dravost::eng);
}

// A class that carries a 1e6-triangle terrain mesh: loading the Vessels folder
// (time, and the heap it keeps and peaks at per triangle, index included), priced
// as BM_Load prices a fixed terrain.
void BM_CarriedBigLoad(benchmark::State& state) {
    simfolder folder;
    folder.write("meshes\\big.msh", make_mesh(world_shape::terrain, 1000000));
    folder.write("dravost\\Vessels\\manifest.qvres", "big\n");
    folder.write("dravost\\Vessels\\big.cfg", "class = Big\npsa = -1000\npea = 1000\nmesh = big\n");
    time_loads(state, [] {}, [] {
        initqv();
        return carried_triangles();
    });
}
BENCHMARK(BM_CarriedBigLoad)->Unit(benchmark::kMillisecond)->Iterations(2);

// The memory each further carrier of a loaded class takes: 1000 more carriers
// described once they and the others are known, the heap before and after.
void BM_CarrierMemory(benchmark::State& state) {
    double per_carrier = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ships = carrier_world{};
        use_ships(true, 100, 1000);
        step_ships();
        std::vector<maincalltyp> more;
        for (int k = 0; k < 1000; ++k) {
            const auto [north, east] = carrier_place(k % 100);
            more.push_back(described("Carrier", static_cast<vhandletyp>(0x900000 + 16 * k), north + 1, east + 1, 0));
        }
        const size_t before = heap.now;
        state.ResumeTiming();
        for (const maincalltyp& m : more) {
            setfor(&ships.carrier_class);
            maincall(&m);
        }
        state.PauseTiming();
        per_carrier = static_cast<double>(heap.now - before) / 1000;
        ships = carrier_world{};
        state.ResumeTiming();
    }
    state.counters["bytes_per_carrier"] = per_carrier;
}
BENCHMARK(BM_CarrierMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- Loading ----------------------------------------------------------------------

// A folder whose planet "Heavy" has a terrain of that many triangles.
struct heavy_terrain {
    simfolder folder;
    std::filesystem::path cache;  // the cache of built tables beside its manifest
    explicit heavy_terrain(int64_t triangles) {
        add_surface(folder, "Heavy", "terrain", make_mesh(world_shape::terrain, triangles), 10, 20);
        write_manifest(folder, "Heavy", "terrain\n");
        cache = folder.root / "dravost" / "Heavy" / "surfaces.qvcache";
    }
};

// The terrain of state.range(0) triangles loaded the first time: built from its
// files, the cache of built tables taken away before each load. Writing the cache
// is part of the time, as it is of a first load.
void BM_Load(benchmark::State& state) {
    heavy_terrain world(state.range(0));
    time_loads(
        state,
        [&] {
            std::filesystem::remove(world.cache);
            initqv();
        },
        [] { return load_planet("Heavy"); });
}
BENCHMARK(BM_Load)->Arg(100000)->Arg(1000000)->ArgName("triangles")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Load)->Arg(4000000)->ArgName("triangles")->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

// The same terrain loaded again, as at the start of the next scenario: from the
// cache the first load left. `from_cache` is 1 when no load wrote the cache again
// (a rebuild would have).
void BM_CacheLoad(benchmark::State& state) {
    heavy_terrain world(state.range(0));
    dravost::release_engine(dravost::eng);
    initqv();
    load_planet("Heavy");  // the first load, which writes the cache
    const auto written = std::filesystem::last_write_time(world.cache);
    time_loads(state, [] { initqv(); }, [] { return load_planet("Heavy"); });
    state.counters["from_cache"] = std::filesystem::last_write_time(world.cache) == written ? 1 : 0;
}
BENCHMARK(BM_CacheLoad)->Arg(100000)->Arg(1000000)->ArgName("triangles")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CacheLoad)->Arg(4000000)->ArgName("triangles")->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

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
    print_step_targets(reporter);
    print_memory_and_load(reporter);
    current.folder.reset();
    base.folder.reset();
    ships = carrier_world{};
    benchmark::Shutdown();
    return 0;
}
