// Patch boxes and surface bounds: the latitude and longitude of every point of the
// triangle, edges included, with no more than rounding slack, a radius of margin in
// altitude, every longitude for a triangle across +-180 degrees, the latitude up to
// the pole for one around a pole; surfaces fold their patches' boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "engine_state.h"
#include "entries.h"
#include "load/patches.h"
#include "simfolder.h"
#include "surface_expect.h"

using namespace dravost;

namespace {

class Patches : public ::testing::Test {
  protected:
    simfolder sim;
    void SetUp() override {
        initqv();
        sim.copyfixture("surfaces");
    }
};

// The box holds the triangle's points and is wider only by rounding slack (and the
// little that sampling the edges misses of their arcs).
void expectbox(const patch_box& p, const boxtyp& b, const std::string& what) {
    EXPECT_LE(p.minlat, b.minlat) << what;
    EXPECT_LE(p.minlon, b.minlon) << what;
    EXPECT_GE(p.maxlat, b.maxlat) << what;
    EXPECT_GE(p.maxlon, b.maxlon) << what;
    EXPECT_NEAR(p.minlat, b.minlat, 1e-9) << what;
    EXPECT_NEAR(p.minlon, b.minlon, 1e-9) << what;
    EXPECT_NEAR(p.maxlat, b.maxlat, 1e-9) << what;
    EXPECT_NEAR(p.maxlon, b.maxlon, 1e-9) << what;
    EXPECT_NEAR(p.minalt, b.minalt, 1e-6) << what;
    EXPECT_NEAR(p.maxalt, b.maxalt, 1e-6) << what;
}

struct bodycase {
    const char* what;
    double c[3][3];  // corners in radii
    bool allaround;  // every longitude
    int pole;        // +1 north pole inside, -1 south pole inside
};

TEST_F(Patches, BoxesOfABodyCoverTheDateLineAndThePoles) {
    const double R = 500;
    loadplanet("rock", R);
    const bodycase cases[] = {
        {"plain", {{1, 0, 0}, {0.8, 0.6, 0}, {0.8, 0, 0.6}}, false, 0},
        {"north cap", {{0.5, 0, 0.8}, {-0.25, 0.433, 0.8}, {-0.25, -0.433, 0.8}}, true, 1},
        {"south cap", {{0.5, 0, -0.8}, {-0.25, -0.433, -0.8}, {-0.25, 0.433, -0.8}}, true, -1},
        {"across 180 degrees", {{-1, 0.1, 0}, {-1, -0.1, 0}, {-1, 0, 0.1}}, true, 0},
        {"touching 180 degrees from the east", {{-1, 0, 0}, {-1, 0.1, 0}, {-1, 0.05, 0.1}}, false, 0},
    };
    for (size_t i = 0; i < 5; ++i) {
        const bodycase& c = cases[i];
        vec3 k[3];
        for (int j = 0; j < 3; ++j) k[j] = mkvec(c.c[j][0] * R, c.c[j][1] * R, c.c[j][2] * R);
        boxtyp b = trianglebox(k[0], k[1], k[2], R);
        if (c.allaround) b.minlon = -pi, b.maxlon = pi;
        if (c.pole > 0) b.maxlat = pi / 2;
        if (c.pole < 0) b.minlat = -pi / 2;
        expectbox(patch_box_at(eng.tables, i), b, c.what);
    }
    // The corner on the negative x axis counts at +pi, so the box stays narrow.
    EXPECT_EQ(patch_box_at(eng.tables, 4).maxlon, pi);
    EXPECT_GT(patch_box_at(eng.tables, 4).minlon, 3);
}

TEST_F(Patches, BoxesOfPlacedTrianglesAreExactOverTheCornersWithARadiusOfMargin) {
    const double R = 6371010;
    loadplanet("terra", R);
    loadplanet("rock", 500);
    ASSERT_EQ(patch_count(eng), 14);
    for (int i : {0, 1, 2, 3, 4, 5, 6, 12, 13}) {  // no date line or pole among these
        const patch_record& p = eng.tables.patches[size_t(i)];
        double r = i < 7 ? R : 500;
        expectbox(patch_box_at(eng.tables, size_t(i)), trianglebox(p.p0, p.p1, p.p2, r), "patch " + std::to_string(i));
    }
}

TEST_F(Patches, ADefaultBlockIsAMetreSquareAMetreUp) {
    const double R = 6371010;
    sim.write("dravost\\flat\\manifest.qvres", "b\r\n");
    sim.write("dravost\\flat\\b.cfg", "!pstr(block)\r\n");
    loadplanet("flat", R);
    ASSERT_EQ(patch_count(eng), 2);
    for (int i = 0; i < 2; ++i) {
        const patch_record& p = eng.tables.patches[size_t(i)];
        EXPECT_NEAR(p.p0.x, R + 1, 1e-9);
        EXPECT_NEAR(p.p0.y, -0.5, 1e-9);
        EXPECT_NEAR(p.p0.z, 0.5, 1e-9);
        for (const vec3* c : {&p.p0, &p.p1, &p.p2}) EXPECT_NEAR(vlen(*c) - R, 1, 1e-6);
        EXPECT_NEAR(patch_box_at(eng.tables, size_t(i)).minalt, 1 - R, 1e-6);
        EXPECT_NEAR(patch_box_at(eng.tables, size_t(i)).maxalt, 1 + R, 1e-6);
        EXPECT_EQ(p.psa, 0);
        EXPECT_EQ(p.pea, 0);
    }
    const surface_record& s = eng.tables.surfaces[0];
    EXPECT_LT(s.minlat, 0);
    EXPECT_GT(s.maxlat, 0);
    EXPECT_LT(s.minlon, 0);
    EXPECT_GT(s.maxlon, 0);
}

TEST_F(Patches, SurfaceBoundsFoldTheirPatchesAndStayOpenWithoutAny) {
    sim.write("dravost\\rock\\empty.cfg", "; no triangles\r\n");
    sim.write("dravost\\rock\\manifest.qvres", "body\r\nempty\r\n");
    loadplanet("terra", 6371010);
    loadplanet("rock", 500);
    ASSERT_EQ(eng.tables.surfaces.size(), 5u);
    for (size_t i = 0; i < 4; ++i) {
        const surface_record& s = eng.tables.surfaces[i];
        ASSERT_LE(s.first, s.last) << i;
        boxtyp b{1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
        for (int k = s.first; k <= s.last; ++k) {
            const patch_box p = patch_box_at(eng.tables, size_t(k));
            b.minlat = std::fmin(b.minlat, p.minlat), b.maxlat = std::fmax(b.maxlat, p.maxlat);
            b.minlon = std::fmin(b.minlon, p.minlon), b.maxlon = std::fmax(b.maxlon, p.maxlon);
            b.minalt = std::fmin(b.minalt, p.minalt), b.maxalt = std::fmax(b.maxalt, p.maxalt);
        }
        EXPECT_EQ(s.minlat, b.minlat) << i;
        EXPECT_EQ(s.minlon, b.minlon) << i;
        EXPECT_EQ(s.minalt, b.minalt) << i;
        EXPECT_EQ(s.maxlat, b.maxlat) << i;
        EXPECT_EQ(s.maxlon, b.maxlon) << i;
        EXPECT_EQ(s.maxalt, b.maxalt) << i;
    }
    // The body reaches both poles and every longitude.
    EXPECT_EQ(eng.tables.surfaces[3].minlat, -pi / 2);
    EXPECT_EQ(eng.tables.surfaces[3].maxlat, pi / 2);
    EXPECT_EQ(eng.tables.surfaces[3].minlon, -pi);
    EXPECT_EQ(eng.tables.surfaces[3].maxlon, pi);
    const surface_record& e = eng.tables.surfaces[4];
    EXPECT_EQ(e.last, e.first - 1);
    EXPECT_EQ(e.minlat, 2147483647.0);
    EXPECT_EQ(e.minlon, 2147483647.0);
    EXPECT_EQ(e.minalt, 2147483647.0);
    EXPECT_EQ(e.maxlat, -2147483647.0);
    EXPECT_EQ(e.maxlon, -2147483647.0);
    EXPECT_EQ(e.maxalt, -2147483647.0);
}

// A triangle whose placed corners are not finite numbers would poison its box and
// its surface's bounds: it is not made.
TEST_F(Patches, TrianglesThatPlaceOutsideTheNumbersAreNotMade) {
    const char* files[] = {
        "SCALE = 1e99999, 1, 1\n!pstr(block)\n",
        "ROT = 1e99999\n!pstr(block)\n",
        "!pstr\np0 = 1, 2, 1e99999\np1 = 0, 1, 0\n!pend\n",
    };
    int n = 0;
    for (const char* f : files) {
        std::string planet = "n" + std::to_string(n++);
        sim.write("dravost\\" + planet + "\\manifest.qvres", "bad\r\ngood\r\n");
        sim.write("dravost\\" + planet + "\\bad.cfg", f);
        sim.write("dravost\\" + planet + "\\good.cfg", "!pstr\np0 = 1, 0, 0\np1 = 0, 1, 0\n!pend\n");
        int32_t before = patch_count(eng);
        loadplanet(planet, 1000);
        EXPECT_EQ(patch_count(eng), before + 1) << f;  // only the good file's triangle
        for (int i : surfacesof(planet)) {
            const surface_record& s = eng.tables.surfaces[size_t(i)];
            EXPECT_TRUE(std::isfinite(s.minlat) && std::isfinite(s.maxlat) && std::isfinite(s.minlon) &&
                        std::isfinite(s.maxlon) && std::isfinite(s.minalt) && std::isfinite(s.maxalt))
                << f;
        }
        EXPECT_EQ(eng.tables.surfaces[size_t(surfacesof(planet)[1])].first, before) << f;
    }
}

}  // namespace

namespace {

// A random triangle of the closed triangle's box property: around a centre that is
// often near a pole or near +-180 degrees, of any size from millimetres on a large
// body to a good part of a hemisphere; corners in radii.
struct randomtriangle {
    vec3 c[3];
};

vec3 direction(double lat, double lon) {
    return mkvec(std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat));
}

randomtriangle make_triangle(std::mt19937_64& rng) {
    std::uniform_real_distribution<double> unit(0, 1);
    double lat = std::asin(2 * unit(rng) - 1), lon = pi * (2 * unit(rng) - 1);
    switch (rng() % 4) {
    case 0: lat = (pi / 2 - std::pow(10, -6 * unit(rng))) * (rng() % 2 ? 1 : -1); break;  // near a pole
    case 1: lon = (pi - std::pow(10, -7 * unit(rng))) * (rng() % 2 ? 1 : -1); break;      // near +-180
    case 2: lat = (rng() % 2 ? 1 : -1) * pi / 2; break;                                    // on a pole
    default: break;
    }
    double size = std::pow(10, -9 + 8.7 * unit(rng));  // radians
    randomtriangle t;
    for (vec3& c : t.c) {
        // A corner at a random bearing and distance from the centre.
        double bearing = 2 * pi * unit(rng), dist = size * (0.2 + unit(rng));
        vec3 up = direction(lat, lon), east = mkvec(-std::sin(lon), std::cos(lon), 0);
        vec3 north = vcross(up, east);
        vec3 tangent = vadd(vscale(north, std::cos(bearing)), vscale(east, std::sin(bearing)));
        c = vadd(vscale(up, std::cos(dist)), vscale(tangent, std::sin(dist)));
    }
    return t;
}

}  // namespace

// Every point of the closed triangle, corners and edges included, lies in its
// patch's box: the radial image of an edge is a great-circle arc that can reach a
// higher latitude than both its ends, and a pole on an edge or a corner is inside.
TEST_F(Patches, BoxesHoldEveryPointOfTheClosedTriangle) {
    const double R = 1737400;
    std::mt19937_64 rng(20261213);
    std::uniform_real_distribution<double> unit(0, 1);
    int outside = 0, points = 0;
    for (int n = 0; n < 3000; ++n) {
        randomtriangle t = make_triangle(rng);
        placement_values planet;
        planet.planetmode = true;
        patch_record p;
        patch_box box;
        ASSERT_TRUE(place_triangle(t.c, planet, R, p, box));
        const vec3 c[3] = {p.p0, p.p1, p.p2};
        for (int k = 0; k < 40; ++k) {
            // Corners, points on the edges and points inside, by their weights.
            double w[3] = {unit(rng), unit(rng), unit(rng)};
            if (k < 3) w[0] = w[1] = w[2] = 0, w[k] = 1;
            else if (k < 20) w[k % 3] = 0;
            double sum = w[0] + w[1] + w[2];
            vec3 x = vadd(vadd(vscale(c[0], w[0] / sum), vscale(c[1], w[1] / sum)), vscale(c[2], w[2] / sum));
            to_spherical(x, R);
            ++points;
            bool in = box.minlat <= x.x && x.x <= box.maxlat && box.minlon <= x.y && x.y <= box.maxlon;
            if (!in && outside++ < 5)
                ADD_FAILURE() << "triangle " << n << " point " << k << " at lat " << x.x << " lon " << x.y
                              << " outside lat [" << box.minlat << ", " << box.maxlat << "] lon [" << box.minlon
                              << ", " << box.maxlon << "]";
        }
    }
    EXPECT_EQ(outside, 0) << "of " << points << " points";
}

// The double-precision first look of an edge's latitude extremum never changes the
// answer of the extended-precision work it skips: random edges of every size, and
// edges built to have their extremum right at an end or a hair inside.
TEST(PatchBoxes, TheEdgeExtremumsFirstLookAnswersAsThePlainWork) {
    std::mt19937_64 rng(20261214);
    std::uniform_real_distribution<double> unit(-1, 1);
    auto random_point = [&](double scale) { return mkvec(unit(rng) * scale, unit(rng) * scale, unit(rng) * scale); };
    int differences = 0, inside = 0;
    auto compare = [&](const vec3& a, const vec3& b) {
        double fast = -7, plain = -7;
        const bool f = arc_extremum_latitude(a, b, fast), p = arc_extremum_latitude_plain(a, b, plain);
        inside += p;
        if ((f != p || std::memcmp(&fast, &plain, sizeof fast) != 0) && differences++ < 5)
            ADD_FAILURE() << "edge (" << a.x << ", " << a.y << ", " << a.z << ") to (" << b.x << ", " << b.y << ", "
                          << b.z << "): " << f << " " << fast << " against " << p << " " << plain;
    };
    for (int n = 0; n < 200000; ++n) {
        const double scale = std::pow(10.0, unit(rng) * 8);
        const vec3 a = random_point(1737400 * (1 + unit(rng) * 0.1));
        compare(a, vadd(a, random_point(scale)));
    }
    // Edges whose far end sits where the near end's great circle peaks, moved by a
    // few ulps either way: the extremum is at the end or just inside it.
    for (int n = 0; n < 50000; ++n) {
        const vec3 a = random_point(6371010);
        vec3 top = random_point(6371010);
        // The highest point of the great circle through a and top.
        const vec3 normal = vcross(a, top);
        const vec3 peak_direction = vcross(normal, mkvec(0, 0, 1));
        vec3 peak = vcross(peak_direction, normal);
        const double len = vlen(peak);
        if (!(len > 0)) continue;
        peak = vscale(peak, vlen(a) / len);
        for (int ulps = -3; ulps <= 3; ++ulps) {
            vec3 b = peak;
            for (int k = 0; k < std::abs(ulps); ++k) b.z = std::nextafter(b.z, ulps > 0 ? 1e300 : -1e300);
            compare(a, b);
            compare(b, a);
        }
    }
    EXPECT_EQ(differences, 0);
    EXPECT_GT(inside, 1000);  // the cases reach the extended-precision work
}
