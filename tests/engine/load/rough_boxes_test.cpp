// Rough boxes: a mesh's corners get their latitude and longitude in doubles, and
// their boxes are exact only where it matters. The rough values must lie well
// inside the doubt allowed them, a box said to be sure must lie within it of the
// exact box, and what the loader keeps (a surface's bounds, a grid entry's units)
// must be the exact boxes' to the bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "engine_state.h"
#include "entries.h"
#include "load/box_rules.h"
#include "load/patches.h"
#include "load/surface_bounds.h"
#include "load/surface_load.h"
#include "query/surface_index.h"
#include "query/surface_tables.h"
#include "simfolder.h"
#include "surface_expect.h"

using namespace dravost;

namespace {

const double pi = static_cast<double>(qv_pi);

uint64_t bits(double v) {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// A box folded into the bounds of those before it.
void fold_in(patch_box& fold, const patch_box& p) {
    fold.minlat = std::fmin(fold.minlat, p.minlat), fold.maxlat = std::fmax(fold.maxlat, p.maxlat);
    fold.minlon = std::fmin(fold.minlon, p.minlon), fold.maxlon = std::fmax(fold.maxlon, p.maxlon);
    fold.minalt = std::fmin(fold.minalt, p.minalt), fold.maxalt = std::fmax(fold.maxalt, p.maxalt);
}

// A surface's bounds are, to the bit, those folded.
void expect_bounds(const surface_record& s, const patch_box& fold, const std::string& what) {
    EXPECT_EQ(bits(s.minlat), bits(fold.minlat)) << what;
    EXPECT_EQ(bits(s.maxlat), bits(fold.maxlat)) << what;
    EXPECT_EQ(bits(s.minlon), bits(fold.minlon)) << what;
    EXPECT_EQ(bits(s.maxlon), bits(fold.maxlon)) << what;
    EXPECT_EQ(bits(s.minalt), bits(fold.minalt)) << what;
    EXPECT_EQ(bits(s.maxalt), bits(fold.maxalt)) << what;
}

// Points of every size and direction, the axes and the +-180 degree meridian among
// them, and a few far inside and outside what doubles handle roughly.
std::vector<vec3> test_points() {
    std::mt19937_64 rng(1214);
    std::uniform_real_distribution<double> unit(-1, 1);
    std::vector<vec3> out;
    for (int k = 0; k < 200000; ++k) {
        const double scale = std::pow(10.0, 9 * (unit(rng) + 1) / 2);  // 1 m to 1e9 m
        vec3 v = mkvec(unit(rng) * scale, unit(rng) * scale, unit(rng) * scale);
        switch (k % 10) {
            case 0: v.y = 0; break;                   // on the x-z plane: longitude 0 or 180 degrees
            case 1: v.x = 0; break;                   // longitude +-90 degrees
            case 2: v.y = std::ldexp(v.y, -40); break;  // a hair off the +-180 degree meridian
            case 3: v.z = std::ldexp(v.z, 30); break;   // near a pole
            case 4: v.z = std::ldexp(v.z, -45); break;  // near the equator
            default: break;
        }
        out.push_back(v);
    }
    for (double tiny : {1e-150, 1e-300, 5e-324}) out.push_back(mkvec(tiny, -tiny, tiny));
    for (double huge : {1e150, 1e200}) out.push_back(mkvec(-huge, huge, huge));
    out.push_back(mkvec(-3, -0.0, 1));
    out.push_back(mkvec(-3, 0.0, 1));
    out.push_back(mkvec(0, 0, 5));
    return out;
}

// The rough latitude and longitude lie within a sixteenth of the doubt of the
// exact ones (the doubt has that much room over the roundings it covers), and the
// altitude is the exact one.
TEST(RoughBoxes, RoughCornersLieWellInsideTheirDoubt) {
    const double radius = 6371010;
    double worst = 0;
    for (const vec3& v : test_points()) {
        vec3 exact = v;
        to_spherical(exact, radius);
        const vec3 rough = rough_spherical(v, radius);
        const vec3 three[3] = {rough, rough, rough};
        const double doubt = rough_doubt(three);
        worst = std::max({worst, std::fabs(rough.x - exact.x) / doubt, std::fabs(rough.y - exact.y) / doubt});
        ASSERT_LE(std::fabs(rough.x - exact.x), doubt / 16) << v.x << " " << v.y << " " << v.z;
        ASSERT_LE(std::fabs(rough.y - exact.y), doubt / 16) << v.x << " " << v.y << " " << v.z;
        ASSERT_EQ(bits(rough.z), bits(exact.z)) << v.x << " " << v.y << " " << v.z;
    }
    EXPECT_GT(worst, 0);  // the points do reach the rough work
}

// Triangles of every size, near the poles, across +-180 degrees and right at the
// latitudes where the longitude slack steps: a rough box said to be sure lies
// within its doubt of the exact one on every latitude and longitude bound and has
// its altitudes; one that does not know says so.
TEST(RoughBoxes, SureRoughBoxesLieWithinTheirDoubtOfTheExactBox) {
    const double radius = 1737400;
    std::mt19937_64 rng(99);
    std::uniform_real_distribution<double> unit(-1, 1);
    auto on_sphere = [&](double lat, double lon, double up) {
        const double r = radius + up;
        return mkvec(r * std::cos(lat) * std::cos(lon), r * std::cos(lat) * std::sin(lon), r * std::sin(lat));
    };
    int sure = 0, unsure = 0, polar = 0;
    for (int k = 0; k < 100000; ++k) {
        const double lat = unit(rng) * 1.5707, lon = k % 7 == 0 ? pi - 1e-9 * std::fabs(unit(rng)) : unit(rng) * pi;
        const double size = std::pow(10.0, -7 + 6 * (unit(rng) + 1) / 2);  // 1e-7 to 0.1 rad
        vec3 c[3], s[3];
        for (int j = 0; j < 3; ++j) {
            c[j] = on_sphere(lat + size * unit(rng), lon + size * unit(rng), 50 * unit(rng));
            // Every fourth triangle reaches, with its first corner, right to a latitude
            // where the longitude slack steps, the others lying toward the equator.
            if (k % 4 == 0) {
                const double steps[] = {0.1, 0.5, 1.0, 1.5, 1.55, 1.569, 1.5705};
                const double step = std::copysign(steps[(k / 4) % 7], lat);
                c[j] = on_sphere(j == 0 ? step : step * (1 - size * std::fabs(unit(rng))), lon + size * unit(rng), 0);
            }
            s[j] = rough_spherical(c[j], radius);
        }
        const patch_box exact = box_of_patch(c[0], c[1], c[2], radius);
        patch_box rough;
        double doubt = 0;
        if (!rough_box_of_corners(c[0], c[1], c[2], s, radius, rough, doubt)) {
            ++unsure;
            continue;
        }
        ++sure;
        polar += std::fabs(exact.maxlat) == pi / 2 || std::fabs(exact.minlat) == pi / 2;
        const std::string at = "triangle " + std::to_string(k);
        ASSERT_LE(std::fabs(rough.minlat - exact.minlat), doubt) << at;
        ASSERT_LE(std::fabs(rough.maxlat - exact.maxlat), doubt) << at;
        ASSERT_LE(std::fabs(rough.minlon - exact.minlon), doubt) << at;
        ASSERT_LE(std::fabs(rough.maxlon - exact.maxlon), doubt) << at;
        ASSERT_EQ(bits(rough.minalt), bits(exact.minalt)) << at;
        ASSERT_EQ(bits(rough.maxalt), bits(exact.maxalt)) << at;
        // What the table keeps of it allows no less doubt.
        ASSERT_GE(rough_box_doubt(rough_box{rough.minlat, rough.maxlat, rough.minlon, rough.maxlon}), doubt) << at;
    }
    EXPECT_GT(sure, 50000);
    EXPECT_GT(unsure, 0);    // the slack steps and the meridian were reached
    EXPECT_GT(polar, 10);     // some boxes reach a pole
}

// The surface's bounds from rough boxes: whatever order the roughness puts the
// patches in, the bounds come out those of the exact boxes. Hundreds of patches
// whose bounds lie closer together than the doubt, each handed in as a rough box
// moved anywhere within the doubt, some as exact ones.
TEST(RoughBoxes, SurfaceBoundsFoldTheExactBoxesWhateverTheRoughOrder) {
    const double radius = 3389500;
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int round = 0; round < 20; ++round) {
        patch_table table;
        surface_load load;
        load.radius = radius;
        load.patches = &table;
        const double doubt = 1e-9, lat = unit(rng), lon = unit(rng) * 3;
        patch_box fold{1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
        for (int i = 0; i < 600; ++i) {
            vec3 c[3];
            for (vec3& corner : c) {
                const double a = lat + 1e-9 * unit(rng), o = lon + 1e-9 * unit(rng), r = radius + unit(rng);
                corner = mkvec(r * std::cos(a) * std::cos(o), r * std::cos(a) * std::sin(o), r * std::sin(a));
            }
            table.push_back(patch_record{c[0], c[1], c[2], 0, 0});
            const patch_box exact = box_of_patch(c[0], c[1], c[2], radius);
            fold_in(fold, exact);
            if (i % 50 == 7) {
                fold_exact_box(load, exact);
                continue;
            }
            patch_box rough = exact;
            rough.minlat += doubt * unit(rng), rough.maxlat += doubt * unit(rng);
            rough.minlon += doubt * unit(rng), rough.maxlon += doubt * unit(rng);
            fold_rough_box(load, static_cast<uint32_t>(i), rough, doubt);
        }
        settle_bounds(load);
        expect_bounds(load.surface, fold, "round " + std::to_string(round));
    }
}

// A surface's bounds and its grid, loaded from meshes whose corners are rough: the
// bounds are those the exact boxes of its patches fold to, and every grid entry's
// units are those of its patch's exact box. The meshes: a terrain across +-180
// degrees near a pole, of tiny triangles (so that units are small beside the
// doubt) and the same at mid latitudes, and a body in planet mode whose rings of
// vertices share a latitude to within roundings (so that many patches may hold a
// bound).
class RoughSurfaces : public ::testing::Test {
  protected:
    simfolder sim;
    void SetUp() override { initqv(); }
};

std::string terrain_mesh(int n, double cell) {
    std::string out = "MSHX1\nGROUPS 1\nGEOM " + std::to_string((n + 1) * (n + 1)) + " " + std::to_string(2 * n * n) + "\n";
    char line[128];
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            std::snprintf(line, sizeof line, "%.6f %.6f %.6f 0 1 0\n", (i - n / 2) * cell,
                          0.3 * std::sin(i * 0.7) * std::cos(j * 0.3), (j - n / 2) * cell);
            out += line;
        }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
            out += std::to_string(a) + " " + std::to_string(c) + " " + std::to_string(d) + "\n";
            out += std::to_string(a) + " " + std::to_string(d) + " " + std::to_string(b) + "\n";
        }
    return out;
}

// Rings of vertices around the polar axis: every vertex of a ring has the same z
// and distance from the axis, up to the rounding of its sine and cosine.
std::string ring_mesh(int rings, int around) {
    std::string out = "MSHX1\nGROUPS 1\nGEOM " + std::to_string(rings * around) + " " +
                      std::to_string(2 * (rings - 1) * around) + "\n";
    char line[128];
    for (int r = 0; r < rings; ++r) {
        const double lat = -0.6 + 1.2 * r / (rings - 1);
        for (int k = 0; k < around; ++k) {
            const double lon = 2 * pi * k / around;
            // Mesh order is x, up, y; in planet mode "up" is the polar axis.
            std::snprintf(line, sizeof line, "%.17g %.17g %.17g\n", std::cos(lat) * std::cos(lon), std::sin(lat),
                          std::cos(lat) * std::sin(lon));
            out += line;
        }
    }
    for (int r = 0; r + 1 < rings; ++r)
        for (int k = 0; k < around; ++k) {
            const int a = r * around + k, b = r * around + (k + 1) % around, c = a + around, d = b + around;
            out += std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(d) + "\n";
            out += std::to_string(a) + " " + std::to_string(d) + " " + std::to_string(c) + "\n";
        }
    return out;
}

// The units of a bound as the grid keeps them: 32768 times its place, rounded
// down (least bounds) or up (greatest), held to a cell's block of two cells.
uint16_t block_units_of(double coordinate, double origin, double cells, int32_t cell, bool up) {
    const double units = grid_place(coordinate, origin, cells) * 32768;
    double fixed = up ? std::ceil(units) : std::floor(units);
    fixed = std::min(std::max(fixed, 0.0), 4294967295.0);
    const double in_block = fixed - 32768.0 * cell;
    return static_cast<uint16_t>(in_block <= 0 ? 0 : in_block >= 65535 ? 65535 : in_block);
}

TEST_F(RoughSurfaces, BoundsAndGridUnitsAreTheExactBoxes) {
    sim.write("meshes\\tiny.msh", terrain_mesh(120, 0.001));
    sim.write("meshes\\rings.msh", ring_mesh(9, 400));
    sim.write("dravost\\Polar\\tiny.cfg", "base-lon = 179.99999\nbase-lat = 89.5\nmesh = tiny\n");
    sim.write("dravost\\Polar\\rings.cfg", "!planet\nmesh = rings\n");
    sim.write("dravost\\Polar\\mid.cfg", "base-lon = 140\nbase-lat = -40\nmesh = tiny\n");
    sim.write("dravost\\Polar\\manifest.qvres", "tiny\nrings\nmid\n");
    loadplanet("Polar", 6371010);
    const surface_tables& t = eng.tables;
    ASSERT_EQ(t.surfaces.size(), 3u);
    int entries_checked = 0;
    for (size_t si = 0; si < t.surfaces.size(); ++si) {
        const surface_record& s = t.surfaces[si];
        ASSERT_LT(s.first, s.last);
        patch_box fold{1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
        for (int32_t i = s.first; i <= s.last; ++i) fold_in(fold, patch_box_at(t, static_cast<size_t>(i)));
        expect_bounds(s, fold, "surface " + std::to_string(si));

        const surface_grid& g = t.grids[si];
        ASSERT_GT(g.rows, 0);
        for (int32_t row = 0; row < g.rows; ++row)
            for (int32_t col = 0; col < g.cols; ++col) {
                const size_t k = static_cast<size_t>(row) * static_cast<size_t>(g.cols) + static_cast<size_t>(col);
                for (uint32_t e = g.cell_start[k]; e < g.cell_start[k + 1]; ++e) {
                    const grid_entry& entry = g.entries[e];
                    const patch_box p = patch_box_at(t, entry.patch);
                    const std::string at = "surface " + std::to_string(si) + " patch " + std::to_string(entry.patch);
                    ASSERT_EQ(entry.lat_low, block_units_of(p.minlat, g.lat0, g.lat_cells, row, false)) << at;
                    ASSERT_EQ(entry.lat_high, block_units_of(p.maxlat, g.lat0, g.lat_cells, row, true)) << at;
                    ASSERT_EQ(entry.lon_low, block_units_of(p.minlon, g.lon0, g.lon_cells, col, false)) << at;
                    ASSERT_EQ(entry.lon_high, block_units_of(p.maxlon, g.lon0, g.lon_cells, col, true)) << at;
                    ++entries_checked;
                }
            }
    }
    EXPECT_GT(entries_checked, 30000);
}

}  // namespace
