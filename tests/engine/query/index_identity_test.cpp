// The elevation query through its index answers exactly what the plain scan
// answers: the same bits of height and the same number of triangle tests, over
// many random worlds (terrain pieces, triangle soups, whole bodies, stacked blocks,
// as hand-made triangles or mesh files, on several planets, near the poles and
// across +-180 degrees) and random
// locations, many of them exactly on a patch's box or corner.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <sstream>
#include <string>

#include "engine_state.h"
#include "entries.h"
#include "heap_meter.h"
#include "load/surface_definition.h"
#include "query/elevation.h"
#include "simfolder.h"

using namespace dravost;

namespace {

constexpr double pi = 3.14159265358979323846;

struct world_maker {
    std::mt19937_64 rng;
    explicit world_maker(uint64_t seed) : rng(seed) {}
    // Where a surface's triangles may go as a mesh file (whose corners the loader
    // boxes roughly first) rather than as hand-made triangles; none: never.
    const simfolder* folder = nullptr;
    bool meshed = false;
    std::vector<std::array<double, 9>> mesh_triangles;
    int meshes = 0;

    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }
    int pick(int n) { return static_cast<int>(rng() % static_cast<uint64_t>(n)); }

    // A base latitude and longitude: anywhere, near a pole or near +-180 degrees.
    void base(std::ostringstream& f) {
        double lat = uniform(-80, 80), lon = uniform(-180, 180);
        switch (pick(4)) {
        case 0: lat = (pick(2) ? 1 : -1) * (90 - std::pow(10, uniform(-6, 0))); break;
        case 1: lon = (pick(2) ? 1 : -1) * (180 - std::pow(10, uniform(-6, 0))); break;
        default: break;
        }
        f << "base-lat = " << lat << "\nbase-lon = " << lon << "\nROT = " << uniform(-180, 180) << "\n";
    }

    // The altitude window: often wide, sometimes narrow, sometimes left out (0, 0).
    void window(std::ostringstream& f) {
        switch (pick(4)) {
        case 0: break;
        case 1: f << "psa = " << uniform(-50, 10) << "\npea = " << uniform(10, 100) << "\n"; break;
        default: f << "psa = -1e6\npea = 1e6\n"; break;
        }
    }

    void triangle(std::ostringstream& f, double x0, double y0, double z0, double x1, double y1, double z1,
                  double x2, double y2, double z2) {
        if (meshed) {
            mesh_triangles.push_back({x0, y0, z0, x1, y1, z1, x2, y2, z2});
            return;
        }
        f << "!pstr\np0 = " << x0 << ", " << y0 << ", " << z0 << "\np1 = " << x1 << ", " << y1 << ", " << z1
          << "\np2 = " << x2 << ", " << y2 << ", " << z2 << "\n!pend\n";
    }

    // A terrain piece: a grid of cells, each split in two along one diagonal.
    std::string terrain() {
        std::ostringstream f;
        f.precision(17);
        base(f);
        window(f);
        int n = 2 + pick(30), m = 2 + pick(30);
        double cell = std::pow(10, uniform(-1, 2));
        auto height = [&](int i, int j) { return std::sin(i * 0.7) + std::cos(j * 1.3) + 5; };
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < m; ++j) {
                double x0 = i * cell, y0 = j * cell, x1 = x0 + cell, y1 = y0 + cell;
                triangle(f, x0, y0, height(i, j), x1, y0, height(i + 1, j), x1, y1, height(i + 1, j + 1));
                triangle(f, x0, y0, height(i, j), x1, y1, height(i + 1, j + 1), x0, y1, height(i, j + 1));
            }
        return f.str();
    }

    // Random triangles of random sizes around the base.
    std::string soup() {
        std::ostringstream f;
        f.precision(17);
        base(f);
        window(f);
        int n = 8 + pick(400);
        double spread = std::pow(10, uniform(0, 4));
        for (int k = 0; k < n; ++k) {
            double size = spread * std::pow(10, uniform(-3, 0));
            double cx = uniform(-spread, spread), cy = uniform(-spread, spread), cz = uniform(-20, 60);
            triangle(f, cx + uniform(-size, size), cy + uniform(-size, size), cz + uniform(-size, size),
                     cx + uniform(-size, size), cy + uniform(-size, size), cz + uniform(-size, size),
                     cx + uniform(-size, size), cy + uniform(-size, size), cz + uniform(-size, size));
        }
        return f.str();
    }

    // A whole body in planet mode: a lumpy UV sphere with vertices at the poles and
    // its seam at +-180 degrees; its polar triangles take every longitude.
    std::string body() {
        std::ostringstream f;
        f.precision(17);
        f << "!planet\n";
        int rings = 3 + pick(10), segments = 3 + pick(16);
        auto point = [&](int i, int j, double& x, double& y, double& z) {
            double lat = pi / 2 - pi * i / rings, lon = -pi + 2 * pi * j / segments;
            double r = 1.02 + 0.01 * std::sin(i * 3.1 + j * 1.7);
            x = r * std::cos(lat) * std::cos(lon), y = r * std::cos(lat) * std::sin(lon), z = r * std::sin(lat);
        };
        for (int i = 0; i < rings; ++i)
            for (int j = 0; j < segments; ++j) {
                double a[3], b[3], c[3], d[3];
                point(i, j, a[0], a[1], a[2]);
                point(i + 1, j, b[0], b[1], b[2]);
                point(i + 1, j + 1, c[0], c[1], c[2]);
                point(i, j + 1, d[0], d[1], d[2]);
                triangle(f, a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2]);
                triangle(f, a[0], a[1], a[2], c[0], c[1], c[2], d[0], d[1], d[2]);
            }
        return f.str();
    }

    // Blocks stacked at several heights, each with its own window.
    std::string blocks() {
        std::ostringstream f;
        f.precision(17);
        base(f);
        int n = 4 + pick(8);
        for (int k = 0; k < n; ++k) {
            f << "POS = " << uniform(-20, 20) << ", " << k * 7 << ", " << uniform(-20, 20) << "\n";
            f << "SCALE = " << uniform(1, 40) << ", 1, " << uniform(1, 40) << "\n";
            window(f);
            f << "!pstr(block)\n";
        }
        return f.str();
    }

    std::string surface() {
        meshed = folder && pick(2) == 0;
        mesh_triangles.clear();
        std::string text;
        switch (pick(5)) {
        case 0: text = soup(); break;
        case 1: text = body(); break;
        case 2: text = blocks(); break;
        default: text = terrain(); break;
        }
        if (!meshed || mesh_triangles.empty()) return text;
        // The triangles as a mesh file of one group, three vertices each; mesh order
        // is x, up, y.
        std::ostringstream m;
        m.precision(17);
        m << "MSHX1\nGROUPS 1\nGEOM " << 3 * mesh_triangles.size() << " " << mesh_triangles.size() << "\n";
        for (const auto& t : mesh_triangles)
            for (int k = 0; k < 3; ++k) m << t[3 * k] << " " << t[3 * k + 2] << " " << t[3 * k + 1] << "\n";
        for (size_t k = 0; k < mesh_triangles.size(); ++k) m << 3 * k << " " << 3 * k + 1 << " " << 3 * k + 2 << "\n";
        const std::string name = "m" + std::to_string(++meshes);
        folder->write("meshes\\" + name + ".msh", m.str());
        return text + "mesh = " + name + "\n";
    }
};

// Loads a planet of random surfaces into the engine's tables and indexes them, as
// setfor does.
void add_planet(world_maker& w, const std::string& name) {
    const double radius = std::pow(10, w.uniform(3, 6.8));
    eng.tables.planets.push_back(planet_record{name, radius});
    const auto planet = static_cast<int32_t>(eng.tables.planets.size() - 1);
    const int surfaces = 1 + w.pick(5);
    for (int k = 0; k < surfaces; ++k)
        eng.tables.surfaces.push_back(load_surface_text(planet, radius, w.surface(), eng.tables.patches));
    index_surfaces(eng.tables);
}

uint64_t bits(double d) {
    uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    return u;
}

struct location {
    double lat, lon, alt;
};

// A location on a patch of the planet: inside its box, on one of its bounds or an
// ulp beside it, or at one of its corners; at an altitude in or at the edge of its
// window, or anywhere.
location near_patch(world_maker& w, int32_t planet) {
    std::vector<int32_t> own;
    for (const surface_record& s : eng.tables.surfaces)
        if (s.planet == planet && s.last >= s.first) own.push_back(s.first + w.pick(s.last - s.first + 1));
    if (own.empty()) return location{w.uniform(-1.5, 1.5), w.uniform(-3, 3), 0};
    const size_t index = static_cast<size_t>(own[static_cast<size_t>(w.pick(int(own.size())))]);
    const patch_record p = eng.tables.patches[index];
    const patch_box box = patch_box_at(eng.tables, index);
    location at{w.uniform(box.minlat, box.maxlat), w.uniform(box.minlon, box.maxlon), 0};
    switch (w.pick(5)) {
    case 0: at.lat = w.pick(2) ? box.minlat : box.maxlat; break;
    case 1: at.lon = w.pick(2) ? box.minlon : box.maxlon; break;
    case 2: {
        vec3 c = w.pick(3) == 0 ? p.p0 : (w.pick(2) ? p.p1 : p.p2);
        to_spherical(c, eng.tables.planets[static_cast<size_t>(planet)].radius);
        at.lat = c.x, at.lon = c.y;
        break;
    }
    default: break;
    }
    if (w.pick(4) == 0) at.lat = std::nextafter(at.lat, w.pick(2) ? 10.0 : -10.0);
    if (w.pick(4) == 0) at.lon = std::nextafter(at.lon, w.pick(2) ? 10.0 : -10.0);
    switch (w.pick(4)) {
    case 0: at.alt = w.pick(2) ? p.psa : p.pea; break;
    case 1: at.alt = w.uniform(p.psa, p.pea); break;
    default: at.alt = w.uniform(-100, 2000); break;
    }
    return at;
}

TEST(IndexedQuery, AnswersWhatThePlainScanAnswersBitForBit) {
    int compared = 0, tested = 0, found = 0;
    const simfolder folder;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        release_engine(eng);
        initqv();
        world_maker w(seed);
        w.folder = &folder;
        const int planets = 1 + w.pick(3);
        for (int k = 0; k < planets; ++k) {
            // Planets arrive one after another, as vessels come near them.
            add_planet(w, "P" + std::to_string(k));
            if (w.pick(3) == 0) eng.settings.altlimit = w.uniform(0, 100);
            for (int q = 0; q < 300; ++q) {
                const auto planet = static_cast<int32_t>(w.pick(k + 1));
                const location at = near_patch(w, planet);
                const int32_t mode = w.pick(20) == 0 ? 2 : w.pick(2);
                const elevation_result fast = elevation(eng.tables, eng.settings, planet, static_cast<query_mode>(mode), at.alt, at.lat, at.lon);
                const elevation_result plain = elevation_scan(eng.tables, eng.settings, planet, static_cast<query_mode>(mode), at.alt, at.lat, at.lon);
                ASSERT_EQ(bits(fast.height), bits(plain.height))
                    << "seed " << seed << " planet " << planet << " mode " << mode << " at " << at.lat << ", "
                    << at.lon << ", " << at.alt << ": " << fast.height << " vs " << plain.height;
                ASSERT_EQ(fast.tests, plain.tests) << "seed " << seed << " planet " << planet << " mode " << mode;
                ASSERT_EQ(fast.hit, plain.hit) << "seed " << seed << " planet " << planet << " mode " << mode;
                ASSERT_EQ(fast.surface, plain.surface) << "seed " << seed << " planet " << planet << " mode " << mode;
                ASSERT_EQ(fast.patch, plain.patch) << "seed " << seed << " planet " << planet << " mode " << mode;
                ++compared;
                tested += plain.tests > 0;
                found += plain.hit;
            }
        }
    }
    // The worlds must give the comparison something to compare.
    EXPECT_GT(tested, compared / 2);
    EXPECT_GT(found, compared / 4);
}

// The index is used only with checklimit on; off, the query is the scan itself.
TEST(IndexedQuery, ChecklimitOffTestsEveryPatchOfAQualifyingSurface) {
    release_engine(eng);
    initqv();
    world_maker w(99);
    eng.tables.planets.push_back(planet_record{"Flat", 1e6});
    std::string text = "psa = -1e6\npea = 1e6\n" + w.terrain();
    eng.tables.surfaces.push_back(load_surface_text(0, 1e6, text, eng.tables.patches));
    index_surfaces(eng.tables);
    const surface_record& s = eng.tables.surfaces[0];
    const double lat = (s.minlat + s.maxlat) / 2, lon = (s.minlon + s.maxlon) / 2;
    EXPECT_LT(elevation(eng.tables, eng.settings, 0, query_mode::all_altitudes, 0, lat, lon).tests, 20);
    eng.settings.checklimit = false;
    EXPECT_EQ(elevation(eng.tables, eng.settings, 0, query_mode::all_altitudes, 0, lat, lon).tests, s.last - s.first + 1);
}

}  // namespace

// The benchmarks measure a load's memory with the heap meter, so the tables in
// their own storage (the patch table, the grid cells) must be counted in it, and
// given back in full.
TEST(IndexedQuery, TheTablesStorageIsCountedByTheHeapMeter) {
    release_engine(eng);
    initqv();
    const size_t before = heap.now;
    world_maker w(5);
    eng.tables.planets.push_back(planet_record{"Flat", 1e6});
    eng.tables.surfaces.push_back(load_surface_text(0, 1e6, "psa = -1e6\npea = 1e6\n" + w.terrain(), eng.tables.patches));
    index_surfaces(eng.tables);
    ASSERT_EQ(eng.tables.grids.size(), 1u);
    ASSERT_GT(eng.tables.grids[0].entries.size(), 0u);
    const size_t tables = eng.tables.patches.bytes() + grid_bytes(eng.tables.grids[0]);
    EXPECT_GE(heap.now - before, tables);
    release_engine(eng);
    EXPECT_LE(heap.now, before);
}
