// Surfaces nothing falls through: on every shape whose triangles share edges and
// corners, a location exactly on a shared corner or edge, or an ulp or two beside
// it, finds the surface. Shapes are loaded from definition files and meshes as a
// surface author writes them; the probes are placed on the shared features of the
// patches the engine made.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine_state.h"
#include "entries.h"
#include "query/elevation.h"
#include "simfolder.h"
#include "surface_expect.h"

using namespace dravost;

namespace {

constexpr double moon = 1737400;

class Watertight : public ::testing::Test {
  protected:
    simfolder sim;
    void SetUp() override { initqv(); }

    // Loads a planet holding one surface written as a definition file (and a mesh).
    int32_t load(const std::string& planet, double radius, const std::string& cfg, const std::string& mesh = "") {
        sim.write("dravost\\" + planet + "\\manifest.qvres", "shape\r\n");
        sim.write("dravost\\" + planet + "\\shape.cfg", cfg);
        if (!mesh.empty()) sim.write("meshes\\" + planet + ".msh", mesh);
        loadplanet(planet, radius);
        return find_planet(eng.tables, planet);
    }
};

// The interior of a surface's triangle net: every edge that two patches share
// (same corners, either direction), and every corner whose edges are all shared.
// What is not shared is the rim, where a location beside it rightly finds nothing.
struct shared_features {
    std::vector<std::pair<vec3, vec3>> edges;
    std::vector<vec3> corners;
};

bool same_edge(const std::pair<vec3, vec3>& a, const std::pair<vec3, vec3>& b) {
    return (vequal(a.first, b.first) && vequal(a.second, b.second)) ||
           (vequal(a.first, b.second) && vequal(a.second, b.first));
}

shared_features interior_of(int32_t planet) {
    std::vector<std::pair<vec3, vec3>> all;
    for (int s : surfacesof(eng.tables.planets[size_t(planet)].name)) {
        const surface_record& srf = eng.tables.surfaces[size_t(s)];
        for (int32_t i = srf.first; i <= srf.last; ++i) {
            const patch_record& p = eng.tables.patches[size_t(i)];
            all.insert(all.end(), {{p.p0, p.p1}, {p.p1, p.p2}, {p.p2, p.p0}});
        }
    }
    std::vector<bool> shared(all.size(), false);
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            if (same_edge(all[i], all[j])) shared[i] = shared[j] = true;
    shared_features out;
    for (size_t i = 0; i < all.size(); ++i) {
        bool listed = false;
        for (const auto& e : out.edges) listed = listed || same_edge(e, all[i]);
        if (shared[i] && !listed) out.edges.push_back(all[i]);
    }
    std::vector<vec3> rim;
    for (size_t i = 0; i < all.size(); ++i)
        if (!shared[i]) rim.insert(rim.end(), {all[i].first, all[i].second});
    for (const auto& e : all)
        for (const vec3& c : {e.first, e.second}) {
            bool skip = false;
            for (const vec3& r : rim) skip = skip || vequal(r, c);
            for (const vec3& k : out.corners) skip = skip || vequal(k, c);
            if (!skip) out.corners.push_back(c);
        }
    return out;
}

// The probes of a shape: its interior corners, and points along its shared edges
// (`along` of them on each, evenly spaced, the ends left out).
std::vector<vec3> probes_of(int32_t planet, int along) {
    shared_features f = interior_of(planet);
    std::vector<vec3> out = f.corners;
    for (const auto& e : f.edges)
        for (int k = 1; k <= along; ++k)
            out.push_back(vadd(e.first, vscale(vsub(e.second, e.first), double(k) / (along + 1))));
    return out;
}

// How many locations, of each probe and the locations one and two ulps beside it in
// latitude and in longitude, find no surface (mode 1, every altitude).
int misses(int32_t planet, const std::vector<vec3>& probes, double minheight, std::string& where) {
    const double r = eng.tables.planets[size_t(planet)].radius;
    int missed = 0, where_total = 0;
    for (const vec3& p : probes) {
        vec3 s = p;
        to_spherical(s, r);
        std::vector<std::pair<double, double>> spots{{s.x, s.y}};
        double lat = s.x, lon = s.y;
        for (double dir : {-1.0, 1.0}) {
            double la = lat, lo = lon;
            for (int k = 0; k < 2; ++k) {
                la = std::nextafter(la, dir * 10);
                lo = std::nextafter(lo, dir * 10);
                if (std::fabs(la) <= pi / 2) spots.push_back({la, lon});
                if (std::fabs(lo) <= pi) spots.push_back({lat, lo});
            }
        }
        where_total += int(spots.size());
        for (const auto& [la, lo] : spots) {
            double h = elevation(eng.tables, eng.settings, planet, query_mode::all_altitudes, 0, la, lo).height;
            if (h < minheight) {
                if (missed++ < 3) {
                    std::ostringstream o;
                    o.precision(17);
                    o << " (lat " << la << ", lon " << lo << ": " << h << ")";
                    where += o.str();
                }
            }
        }
    }
    where = " of " + std::to_string(where_total) + " locations" + where;
    return missed;
}

// A grid mesh of n by n cells of `cell` metres at height 2, each cell split along
// one diagonal or the other in a checkered pattern.
std::string grid_mesh(int n, double cell) {
    std::ostringstream m;
    m.precision(17);
    m << "MSHX1\nGROUPS 1\nGEOM " << (n + 1) * (n + 1) << " " << 2 * n * n << "\n";
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) m << (i - n / 2.0) * cell << " 2 " << (j - n / 2.0) * cell << "\n";
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
            if ((i + j) % 2 == 0)
                m << a << " " << b << " " << d << "\n" << a << " " << d << " " << c << "\n";
            else
                m << a << " " << b << " " << c << "\n" << b << " " << d << " " << c << "\n";
        }
    return m.str();
}

// A UV sphere of `rings` latitude bands and `segments` longitude segments, radius
// `size` in planet radii, with a vertex at each pole and its seam at +-180 degrees
// (the segments' first vertex lies at longitude -180), written as a mesh for planet
// mode (mesh lines give x, vertical, y; here the planet's x, z, y).
std::string uv_sphere(int rings, int segments, double size) {
    std::vector<vec3> v;
    v.push_back(mkvec(0, 0, size));
    for (int i = 1; i < rings; ++i) {
        double lat = pi / 2 - pi * i / rings;
        for (int j = 0; j < segments; ++j) {
            double lon = -pi + 2 * pi * j / segments;
            v.push_back(mkvec(size * std::cos(lat) * std::cos(lon), size * std::cos(lat) * std::sin(lon),
                              size * std::sin(lat)));
        }
    }
    v.push_back(mkvec(0, 0, -size));
    auto ring = [&](int i, int j) { return 1 + (i - 1) * segments + (j % segments); };
    std::vector<std::array<int, 3>> t;
    for (int j = 0; j < segments; ++j) t.push_back({0, ring(1, j), ring(1, j + 1)});
    for (int i = 1; i + 1 < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            t.push_back({ring(i, j), ring(i + 1, j), ring(i + 1, j + 1)});
            t.push_back({ring(i, j), ring(i + 1, j + 1), ring(i, j + 1)});
        }
    int south = int(v.size()) - 1;
    for (int j = 0; j < segments; ++j) t.push_back({south, ring(rings - 1, j + 1), ring(rings - 1, j)});
    std::ostringstream m;
    m.precision(17);
    m << "MSHX1\nGROUPS 1\nGEOM " << v.size() << " " << t.size() << "\n";
    for (const vec3& p : v) m << p.x << " " << p.z << " " << p.y << "\n";
    for (const auto& k : t) m << k[0] << " " << k[1] << " " << k[2] << "\n";
    return m.str();
}

// A fan of triangles around a vertex on the north pole, reaching a little way down.
std::string pole_fan(int spokes, double size, double reach) {
    std::ostringstream m;
    m.precision(17);
    m << "MSHX1\nGROUPS 1\nGEOM " << spokes + 1 << " " << spokes << "\n";
    m << 0.0 << " " << size << " " << 0.0 << "\n";
    for (int j = 0; j < spokes; ++j) {
        double lon = 2 * pi * j / spokes + 0.3;
        double lat = pi / 2 - reach;
        m << size * std::cos(lat) * std::cos(lon) << " " << size * std::sin(lat) << " "
          << size * std::cos(lat) * std::sin(lon) << "\n";
    }
    for (int j = 0; j < spokes; ++j) m << 0 << " " << 1 + j << " " << 1 + (j + 1) % spokes << "\n";
    return m.str();
}

TEST_F(Watertight, BlocksAndGridsFindTheirSurfaceOnEverySharedEdgeAndCorner) {
    struct shape {
        const char* what;
        const char* cfg;
        bool grid;
        double height;
    };
    const shape shapes[] = {
        {"20 m block at 0/0", "SCALE = 20, 1, 20\n!pstr(block)\n", false, 1},
        {"20 m block at an odd base",
         "base-lon = -73.123457\nbase-lat = 41.98765\nROT = 17\nSCALE = 20, 1, 20\n!pstr(block)\n", false, 1},
        {"terrain grid of 1 m cells", "base-lon = 12.5\nbase-lat = -33.25\nmesh = GRID\n", true, 2},
        {"20 m block on the north pole", "base-lat = 90\nSCALE = 20, 1, 20\n!pstr(block)\n", false, 1},
        {"20 m block on the south pole", "base-lat = -90\nSCALE = 20, 1, 20\n!pstr(block)\n", false, 1},
    };
    int n = 0;
    for (const shape& s : shapes) {
        std::string planet = "b" + std::to_string(n++);
        std::string cfg = s.cfg;
        if (s.grid) cfg.replace(cfg.find("GRID"), 4, planet);
        int32_t p = load(planet, moon, cfg + "psa = -1e9\npea = 1e9\n", s.grid ? grid_mesh(12, 1) : "");
        ASSERT_GE(p, 0);
        std::vector<vec3> probes = probes_of(p, 12);
        ASSERT_FALSE(probes.empty()) << s.what;
        std::string where;
        EXPECT_EQ(misses(p, probes, s.height - 0.01, where), 0)
            << s.what << ", " << probes.size() << " probes:" << where;
    }
}

TEST_F(Watertight, ABlockBesideAPoleIsWholeUpToItsPolewardEdge) {
    // 11 m from the north pole: the poleward edge's arc bulges toward the pole, above
    // the latitude of both its ends.
    const double lat = 90 - 11 / moon * 180 / pi;
    std::ostringstream cfg;
    cfg.precision(17);
    cfg << "base-lat = " << lat << "\nbase-lon = 30\nSCALE = 20, 1, 20\n!pstr(block)\npsa = -1e9\n";
    int32_t p = load("nearpole", moon, cfg.str());
    ASSERT_GE(p, 0);
    // Points just inside the poleward edge (the surface frame's -x side), all along it.
    std::vector<vec3> probes;
    for (int k = 1; k < 40; ++k) {
        double e = -10 + 20.0 * k / 40;
        placement pl;
        pl.lat = lat, pl.lon = 30;
        probes.push_back(placed(pl, moon, -9.999, e, 1));
    }
    std::string where;
    EXPECT_EQ(misses(p, probes, 0.99, where), 0) << where;
}

TEST_F(Watertight, AClosedBodyAndAPoleFanHaveNoHoles) {
    // A whole asteroid in planet mode: every vertex and edge is shared, the poles too.
    int32_t body = load("body", 20000, "!planet\nmesh = body\n", uv_sphere(12, 16, 1.05));
    ASSERT_GE(body, 0);
    std::vector<vec3> probes = probes_of(body, 3);
    std::string where;
    EXPECT_EQ(misses(body, probes, 0.01 * 20000, where), 0) << probes.size() << " probes:" << where;

    int32_t fan = load("fan", 20000, "!planet\nmesh = fan\n", pole_fan(7, 1.01, 0.001));
    ASSERT_GE(fan, 0);
    std::vector<vec3> spokes = probes_of(fan, 5);
    where.clear();
    EXPECT_EQ(misses(fan, spokes, 0.009 * 20000, where), 0) << spokes.size() << " probes:" << where;
}

}  // namespace
