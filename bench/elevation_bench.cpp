// The elevation query over a terrain piece made of a mesh: the cost of one query
// (the work of every vessel on every step) as the mesh grows, at a location on the
// terrain and at one beside it that only the surface's box rejects.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "elevation.h"
#include "engine_state.h"
#include "catalogue.h"

using namespace dravost;

namespace fs = std::filesystem;

namespace {

constexpr double radius = 1000000;

// A planet "Bench" with one surface: an n by n grid of 10 m squares, two triangles
// each, gently rolling, placed at longitude 0, latitude 0.
void loadterrain(int n) {
    fs::path root = fs::temp_directory_path() / ("qvbench-" + std::to_string(n));
    fs::create_directories(root / "dravost" / "Bench");
    fs::create_directories(root / "meshes");
    {
        std::ofstream m(root / "meshes" / "grid.msh");
        m << "MSHX1\nGROUPS 1\nGEOM " << (n + 1) * (n + 1) << " " << 2 * n * n << "\n";
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i)
                m << (i - n / 2) * 10.0 << " " << 5 + ((i * 7 + j * 3) % 11) * 0.5 << " "
                  << (j - n / 2) * 10.0 << "\n";
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
                m << a << " " << c << " " << d << "\n" << a << " " << d << " " << b << "\n";
            }
    }
    std::ofstream(root / "dravost" / "Bench" / "manifest.qvres") << "terrain\n";
    std::ofstream(root / "dravost" / "Bench" / "terrain.cfg") << "mesh = grid\npsa = -100\npea = 1000\n";

    fs::path previous = fs::current_path();
    fs::current_path(root);
    init_engine();
    eng.planets.push_back(planet_record{"Bench", radius});
    load_planet_surfaces(0, "Bench", radius, eng.surfaces, eng.patches);
    fs::current_path(previous);
    fs::remove_all(root);
}

void BM_ElevationOnTerrain(benchmark::State& state) {
    loadterrain(static_cast<int>(state.range(0)));
    const double lon = 3.3 / radius, lat = 2.1 / radius;  // over the grid's middle
    for (auto _ : state) benchmark::DoNotOptimize(elevation(0, 0, lon, lat, 20));
    state.counters["patches"] = static_cast<double>(eng.patches.size());
}
BENCHMARK(BM_ElevationOnTerrain)->Arg(10)->Arg(50)->Arg(100);

void BM_ElevationBesideTerrain(benchmark::State& state) {
    loadterrain(static_cast<int>(state.range(0)));
    const double lon = 0.01, lat = 0.01;  // kilometres away: the surface box rejects it
    for (auto _ : state) benchmark::DoNotOptimize(elevation(0, 0, lon, lat, 20));
}
BENCHMARK(BM_ElevationBesideTerrain)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
