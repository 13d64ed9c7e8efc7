// Generated worlds for the benchmarks (see bench_worlds.h).
#include "bench_worlds.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include "engine_state.h"
#include "entries.h"

// A side of n = sqrt(triangles / 2) one-metre cells holds 2n² triangles, so the half width is n /
// 2 metres; 20000 triangles give n = 100 and 50 m.
double half_width(int64_t triangles) { return std::sqrt(static_cast<double>(triangles) / 2) / 2; }

std::vector<std::pair<double, double>> query_places(bool path, int64_t triangles) {
    // The 0.95 keeps every place slightly inside the footprint's edge.
    const double half = half_width(triangles) * 0.95;
    std::vector<std::pair<double, double>> at;
    // The fixed seed gives the same places on every run, so the engine and the reference are asked
    // alike.
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> unit(-1, 1);
    if (!path) {
        // Metres are divided by the radius to give radians. The count of 65536 is a power of two,
        // so callers can wrap an index with k & (size - 1).
        for (int k = 0; k < 65536; ++k) at.push_back({half * unit(rng) / bench_radius, half * unit(rng) / bench_radius});
        return at;
    }
    // A straight drive across the footprint and back, one metre a step.
    const double heading = 0.6;
    // The drive starts at the edge opposite its heading, on the line through 0/0.
    double x = -half * std::cos(heading), y = -half * std::sin(heading);
    for (int k = 0; k < 65536; ++k) {
        at.push_back({x / bench_radius, y / bench_radius});
        x += std::cos(heading), y += std::sin(heading);
        // Once a step leaves the square, the drive starts over from the same starting point.
        if (std::fabs(x) > half || std::fabs(y) > half) x = -half * std::cos(heading), y = -half * std::sin(heading);
    }
    return at;
}

std::string make_mesh(world_shape shape, int64_t triangles, uint64_t seed) {
    std::string out;
    char line[160];
    // n is truncated, so the mesh can hold fewer triangles than asked: 1000000 gives n = 707 and
    // 999698 triangles.
    const auto n = static_cast<int64_t>(std::sqrt(static_cast<double>(triangles) / 2));
    const double side = static_cast<double>(n);
    if (shape == world_shape::terrain) {
        const int64_t verts = (n + 1) * (n + 1), tris = 2 * n * n;
        out.reserve(static_cast<size_t>(verts * 60 + tris * 22 + 100));
        std::snprintf(line, sizeof line, "MSHX1\nGROUPS 1\nMATERIAL 0\nTEXTURE 0\nGEOM %lld %lld ; terrain\n",
                      static_cast<long long>(verts), static_cast<long long>(tris));
        out += line;
        for (int64_t j = 0; j <= n; ++j)
            for (int64_t i = 0; i <= n; ++i) {
                // The grid is centred on 0/0 and written in the order x, height, y.
                double x = static_cast<double>(i) - side / 2, y = static_cast<double>(j) - side / 2;
                // The heights stay within 5 ± 0.8 m.
                double h = 5 + 0.8 * std::sin(x * 0.05) * std::cos(y * 0.07);
                std::snprintf(line, sizeof line, "%.4f %.4f %.4f 0 1 0\n", x, h, y);
                out += line;
            }
        for (int64_t j = 0; j < n; ++j)
            for (int64_t i = 0; i < n; ++i) {
                // Vertices are numbered row by row. For each cell, a and b are its lower corners
                // and c and d the ones a row above, which gives two triangles per cell.
                long long a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
                std::snprintf(line, sizeof line, "%lld %lld %lld\n%lld %lld %lld\n", a, c, d, a, d, b);
                out += line;
            }
        return out;
    }
    // A soup: separate triangles of up to a few metres, anywhere over the square.
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    const int64_t tris = 2 * n * n;
    out.reserve(static_cast<size_t>(tris * 170 + 100));
    std::snprintf(line, sizeof line, "MSHX1\nGROUPS 1\nGEOM %lld %lld\n", static_cast<long long>(3 * tris),
                  static_cast<long long>(tris));
    out += line;
    for (int64_t k = 0; k < tris; ++k) {
        // Each triangle is centred somewhere over the square, at a height of 2 to 8 m, with
        // corners spread up to 1.5 m about that centre.
        double cx = (unit(rng) - 0.5) * side, cy = (unit(rng) - 0.5) * side, cz = 2 + 6 * unit(rng);
        for (int v = 0; v < 3; ++v) {
            std::snprintf(line, sizeof line, "%.4f %.4f %.4f 0 1 0\n", cx + 3 * (unit(rng) - 0.5),
                          cz + 0.5 * unit(rng), cy + 3 * (unit(rng) - 0.5));
            out += line;
        }
    }
    // Each soup triangle uses only its own three vertices, 3k to 3k + 2.
    for (int64_t k = 0; k < tris; ++k) {
        std::snprintf(line, sizeof line, "%lld %lld %lld\n", 3 * static_cast<long long>(k),
                      3 * static_cast<long long>(k) + 1, 3 * static_cast<long long>(k) + 2);
        out += line;
    }
    return out;
}

void add_surface(const simfolder& folder, const std::string& planet, const std::string& name,
                 const std::string& mesh, double lat_deg, double lon_deg) {
    folder.write("meshes\\" + name + ".msh", mesh);
    std::ostringstream cfg;
    // Seventeen digits let the degrees read back exactly.
    cfg.precision(17);
    cfg << "base-lat = " << lat_deg << "\nbase-lon = " << lon_deg << "\npsa = -1000\npea = 100000\nmesh = " << name
        << "\n";
    folder.write("dravost\\" + planet + "\\" + name + ".cfg", cfg.str());
}

void write_manifest(const simfolder& folder, const std::string& planet, const std::string& names) {
    folder.write("dravost\\" + planet + "\\manifest.qvres", names);
}

int64_t load_planet(const std::string& planet) {
    // The engine is released before it is initialised again, so that a reload does not start from
    // the previous tables.
    dravost::release_engine(dravost::eng);
    initqv();
    setfortyp s{};
    // Because s is zero-initialised and at most qvnamelen - 1 bytes are copied, the names stay
    // null-terminated.
    std::memcpy(s.pname, planet.data(), std::min<size_t>(planet.size(), qvnamelen - 1));
    std::memcpy(s.cname, "Bench", 5);
    s.cogelev = 2;
    s.vsize = 10;
    s.pradius = bench_radius;
    setfor(&s);
    // The result counts the fixed patches, the same figure that fixed_triangles reads.
    return fixed_triangles();
}

int64_t fixed_triangles() { return static_cast<int64_t>(dravost::eng.tables.patches.size()); }
int64_t carried_triangles() { return static_cast<int64_t>(dravost::eng.carried.patches.size()); }
