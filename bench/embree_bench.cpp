// Embree 3 loading and asking the terrains BM_Load and BM_Query measure, as their
// reference in the summary; built only where Embree is installed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench_worlds.h"
#include "embree_reference.h"
#include "heap_meter.h"

namespace {

const char* const mesh_file = "meshes\\terrain.msh";

std::filesystem::path written_mesh(const simfolder& folder, int64_t triangles) {
    folder.write(mesh_file, make_mesh(world_shape::terrain, triangles));
    return folder.root / "meshes" / "terrain.msh";
}

// Parse and build of the terrain placed where BM_Load places it. The peak is the
// larger of the parse's (the text and the growing arrays) and the build's (the
// arrays and Embree's own allocations).
void BM_EmbreeLoad(benchmark::State& state) {
    const int64_t triangles = state.range(0);
    simfolder folder;
    const auto mesh = written_mesh(folder, triangles);
    embree_world_ptr world;
    double resident = 0, peak = 0, own = 0;
    int64_t loaded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.reset();
        const size_t before = heap.now;
        const int64_t own_before = embree_held().now;
        heap.reset_peak();
        embree_reset_peak();
        state.ResumeTiming();
        world = embree_load(mesh, bench_radius, 10, 20);
        state.PauseTiming();
        if (!world) {
            state.SkipWithError("Embree could not load the mesh");
            break;
        }
        loaded = embree_triangles(*world);
        const embree_memory held = embree_held();
        own = static_cast<double>(held.now - own_before);
        resident = static_cast<double>(heap.now - before) + own;
        peak = std::max(static_cast<double>(heap.peak - before), static_cast<double>(embree_arrays_bytes(*world)) +
                                                                     static_cast<double>(held.peak - own_before));
        state.ResumeTiming();
    }
    const double n = static_cast<double>(loaded);
    state.counters["triangles"] = n;
    state.counters["resident_bytes_per_triangle"] = resident / n;
    state.counters["peak_bytes_per_triangle"] = peak / n;
    state.counters["embree_own_bytes_per_triangle"] = own / n;
}
BENCHMARK(BM_EmbreeLoad)->Arg(100000)->Arg(1000000)->ArgName("triangles")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EmbreeLoad)->Arg(4000000)->ArgName("triangles")->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

// The terrain centred on 0/0 as BM_Query's, built once for the query benchmarks.
struct embree_query_world {
    int64_t triangles = 0;
    std::unique_ptr<simfolder> folder;
    embree_world_ptr world;
};
embree_query_world asked;

// state.range: 0 triangles, 1 path (1) or random (0).
void BM_EmbreeQuery(benchmark::State& state) {
    const int64_t triangles = state.range(0);
    if (!asked.world || asked.triangles != triangles) {
        asked = embree_query_world{};
        asked.folder = std::make_unique<simfolder>();
        asked.triangles = triangles;
        asked.world = embree_load(written_mesh(*asked.folder, triangles), bench_radius, 0, 0);
    }
    if (!asked.world) {
        state.SkipWithError("Embree could not load the mesh");
        return;
    }
    const auto at = query_places(state.range(1) != 0, triangles);
    size_t k = 0;
    for (auto _ : state) {
        const auto& [lat, lon] = at[k++ & (at.size() - 1)];
        benchmark::DoNotOptimize(embree_height(*asked.world, lat, lon));
    }
    int64_t over = 0;
    for (const auto& [lat, lon] : at) over += !std::isnan(embree_height(*asked.world, lat, lon));
    state.counters["found"] = static_cast<double>(over) / static_cast<double>(at.size());
}
BENCHMARK(BM_EmbreeQuery)
    ->ArgsProduct({{100000, 1000000, 4000000}, {0, 1}})
    ->ArgNames({"triangles", "path"})
    ->Unit(benchmark::kNanosecond);

}  // namespace
