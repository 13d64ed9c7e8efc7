// The elevation query over small planets: what its answer says it hit, the filters
// in their order, the altitude windows of stacked layers, inclusive bounds,
// rounding, the test counter, and crossings on the far side of the planet.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine_state.h"
#include "entries.h"
#include "load/patches.h"
#include "query/elevation.h"
#include "query/surface_tables.h"
#include "simfolder.h"
#include "testplanet.h"

using namespace dravost;

namespace {

class Elevation : public ::testing::Test {
  protected:
    simfolder sim;
    int32_t planet = -1;
    void SetUp() override {
        release_engine(eng);
        initqv();
        planet = addplanet("Vesta");
    }
    // The answer at a location, with the number of triangle tests it made: the
    // index's, which must be the plain scan's.
    std::pair<double, int32_t> query(int32_t mode, location at, double alt) {
        index_surfaces(eng.tables);
        elevation_result r = elevation(eng.tables, eng.settings, planet, static_cast<query_mode>(mode), alt, at.lat, at.lon);
        elevation_result plain =
            elevation_scan(eng.tables, eng.settings, planet, static_cast<query_mode>(mode), alt, at.lat, at.lon);
        EXPECT_EQ(r.height, plain.height) << "mode " << mode;
        EXPECT_EQ(r.tests, plain.tests) << "mode " << mode;
        return {r.height, r.tests};
    }
};

// The answer tells a surface at the sphere (height 0) from no surface, and names
// the surface and patch of the highest crossing; the scan names the same.
TEST_F(Elevation, AnswerSaysWhichSurfaceAndPatchItHit) {
    const int32_t level = addpad(planet, padlat, padlon, 0, -100, 100);
    const int32_t hollow = addpad(planet, padlat + 0.01, padlon, -3.5, -100, 100);
    const int32_t ground = addpad(planet, padlat + 0.02, padlon, 2, -100, 100);
    const int32_t deck = addpad(planet, padlat + 0.02, padlon, 5, 30, 200);
    const location beside = offset(padlat, padlon, 0, 50);
    struct row {
        const char* what;
        location at;
        int32_t mode;
        double alt;
        int32_t surface;  // -1: nothing hit
        double height;
    };
    const row rows[] = {
        {"a surface at height 0", onpad(), 0, 10, level, 0},
        {"a surface below the sphere", offset(padlat + 0.01, padlon, 0.3, -0.2), 0, 10, hollow, -3.5},
        {"the higher of two stacked surfaces", offset(padlat + 0.02, padlon, 0.3, -0.2), 0, 50, deck, 5},
        {"the lower one below the higher's window", offset(padlat + 0.02, padlon, 0.3, -0.2), 0, 10, ground, 2},
        {"over all altitudes", onpad(), 1, 500, level, 0},
        {"beside every surface", beside, 0, 10, -1, 0},
        {"a surface outside its window", onpad(), 0, 200, -1, 0},
        {"an unknown mode", onpad(), 2, 10, -1, 0},
    };
    for (const row& r : rows) {
        const elevation_result got =
            elevation(eng.tables, eng.settings, planet, static_cast<query_mode>(r.mode), r.alt, r.at.lat, r.at.lon);
        EXPECT_EQ(got.hit, r.surface >= 0) << r.what;
        EXPECT_EQ(got.surface, r.surface) << r.what;
        EXPECT_EQ(got.height, r.height) << r.what;
        if (r.surface >= 0) {
            const surface_record& s = eng.tables.surfaces[static_cast<size_t>(r.surface)];
            EXPECT_GE(got.patch, s.first) << r.what;
            EXPECT_LE(got.patch, s.last) << r.what;
        } else {
            EXPECT_EQ(got.patch, -1) << r.what;
        }
        const elevation_result scan =
            elevation_scan(eng.tables, eng.settings, planet, static_cast<query_mode>(r.mode), r.alt, r.at.lat, r.at.lon);
        EXPECT_EQ(scan.hit, got.hit) << r.what;
        EXPECT_EQ(scan.surface, got.surface) << r.what;
        EXPECT_EQ(scan.patch, got.patch) << r.what;
    }
    // The pad's two triangles lie on either side of its diagonal: each is named
    // where it lies.
    const location across = offset(padlat, padlon, -0.3, 0.2);
    const int32_t north_west = elevation(eng.tables, eng.settings, planet, query_mode::within_window, 10,
                                         onpad().lat, onpad().lon).patch;
    const int32_t south_east = elevation(eng.tables, eng.settings, planet, query_mode::within_window, 10,
                                         across.lat, across.lon).patch;
    EXPECT_NE(north_west, south_east);
    EXPECT_EQ(north_west + south_east, 2 * eng.tables.surfaces[static_cast<size_t>(level)].first + 1);
}

TEST_F(Elevation, StackedLayersApplyWithinTheirWindows) {
    addpad(planet, padlat, padlon, 12.3, -100, 30);  // ground
    addpad(planet, padlat, padlon, 40.0, 30, 200);   // deck above it
    struct row {
        int32_t mode;
        double alt;
        double expected;
        int32_t tests;
    };
    const row rows[] = {
        {0, 30, 40.0, 4},     // both windows hold their shared edge
        {0, 29.99, 12.3, 2},  // below the deck's window
        {0, -100, 12.3, 2},   // the ground window's lower edge
        {0, 30.01, 40.0, 2},  // above the ground's window
        {0, 200, 40.0, 2},
        {0, 200.01, 0, 0},    // outside both windows: no surface, answer 0
        {1, 500, 40.0, 4},    // mode 1 sees every layer whatever the altitude
        {1, 0, 40.0, 4},
        {2, 30, 0, 0},        // unknown mode tests nothing
        {-1, 30, 0, 0},
    };
    for (const row& r : rows) {
        auto [e, tests] = query(r.mode, onpad(), r.alt);
        EXPECT_EQ(e, r.expected) << "mode " << r.mode << " alt " << r.alt;
        EXPECT_EQ(tests, r.tests) << "mode " << r.mode << " alt " << r.alt;
    }
}

TEST_F(Elevation, AltlimitStopsTheOrdinaryQueryOnly) {
    addpad(planet, padlat, padlon, 40.0, -1e9, 1e9);
    eng.settings.altlimit = 200;
    EXPECT_EQ(query(0, onpad(), 200), std::make_pair(0.0, 0));
    EXPECT_EQ(query(0, onpad(), std::nextafter(200.0, 0.0)), std::make_pair(40.0, 2));
    EXPECT_EQ(query(1, onpad(), 200), std::make_pair(40.0, 2));
}

// 'altlimit = 0e99999' reads as 0 times an infinite power of ten, which is not a
// number. No altitude is at or above it, so the limit stops nothing.
TEST_F(Elevation, AltlimitThatIsNotANumberStopsNothing) {
    sim.write("dravost\\quarvel.cfg", "altlimit = 0e99999\r\n");
    SetUp();
    ASSERT_TRUE(std::isnan(eng.settings.altlimit));
    addpad(planet, padlat, padlon, 40.0, -1e9, 1e9);
    EXPECT_EQ(query(0, onpad(), 200), std::make_pair(40.0, 2));
}

TEST_F(Elevation, HeightsAreRoundedToTheAccuracyStep) {
    struct row {
        double height, acceps, expected;
    };
    const row rows[] = {
        {30, 0.01, 30},
        {-4.2, 0.01, -4.2},  // a hollow below the sphere
        {12.344999, 0.01, 12.34},
        {12.345001, 0.01, 12.35},
        {12.3, 0.5, 12.5},
        {12.3, 0, 12.3},     // a step of 0 leaves the value as found (checked loosely below)
    };
    for (const row& r : rows) {
        SetUp();
        addpad(planet, padlat, padlon, r.height, -1e9, 1e9);
        eng.settings.acceps = r.acceps;
        double e = query(0, onpad(), 100).first;
        if (r.acceps == 0)
            EXPECT_NEAR(e, r.expected, 1e-6) << r.height;
        else
            EXPECT_EQ(e, r.expected) << r.height << " step " << r.acceps;
    }
}

// Every filter bound is inclusive: a patch whose window or surface bounds end
// exactly at the location is tested, and moving that bound by the least step away
// leaves it untested. The patch's box follows from its corners: a location right
// on one of its bounds is tested, the next one out is not, whether the index or
// the box itself decides.
TEST_F(Elevation, EveryBoundIsInclusive) {
    const location at = onpad();
    const double alt = 25;
    const double inf = std::numeric_limits<double>::infinity();
    // The surface's bounds closed in on the location and the window on the altitude.
    auto build = [&](double psa, double pea) {
        SetUp();
        addpad(planet, padlat, padlon, 40.0, psa, pea, 100);
        surface_record& s = eng.tables.surfaces.back();
        s.minlat = s.maxlat = at.lat;
        s.minlon = s.maxlon = at.lon;
        s.minalt = s.maxalt = alt;
    };
    build(alt, alt);
    EXPECT_EQ(query(0, at, alt), std::make_pair(40.0, 2));
    struct bound {
        const char* name;
        double surface_record::*surface;
        double away;
    };
    const bound surface_bounds[] = {
        {"minlat", &surface_record::minlat, inf}, {"maxlat", &surface_record::maxlat, -inf},
        {"minlon", &surface_record::minlon, inf}, {"maxlon", &surface_record::maxlon, -inf},
        {"minalt", &surface_record::minalt, inf}, {"maxalt", &surface_record::maxalt, -inf},
    };
    for (const bound& b : surface_bounds) {
        build(alt, alt);
        surface_record& s = eng.tables.surfaces.back();
        s.*b.surface = std::nextafter(s.*b.surface, b.away);
        EXPECT_EQ(query(0, at, alt), std::make_pair(0.0, 0)) << "surface " << b.name;
    }
    build(std::nextafter(alt, inf), alt + 1);
    EXPECT_EQ(query(0, at, alt), std::make_pair(0.0, 0)) << "psa";
    build(alt - 1, std::nextafter(alt, -inf));
    EXPECT_EQ(query(0, at, alt), std::make_pair(0.0, 0)) << "pea";

    // One triangle, asked on each bound of its box and just outside it.
    SetUp();
    addsurface(planet);
    const double r = eng.tables.planets[size_t(planet)].radius;
    addpatch(pointabove(planet, padlat, padlon, 3), pointabove(planet, padlat + 1e-4, padlon, 3),
             pointabove(planet, padlat, padlon + 1e-4, 3), -1e12, 1e12);
    const patch_box box = box_of_patch(eng.tables.patches[0], r);
    eng.settings.altlimit = inf;  // the box's altitudes lie a radius out
    const double midlat = (box.minlat + box.maxlat) / 2, midlon = (box.minlon + box.maxlon) / 2;
    struct edge {
        const char* name;
        double lat, lon, alt;
        double out_lat, out_lon, out_alt;
    };
    const edge edges[] = {
        {"minlat", box.minlat, midlon, 0, std::nextafter(box.minlat, -inf), midlon, 0},
        {"maxlat", box.maxlat, midlon, 0, std::nextafter(box.maxlat, inf), midlon, 0},
        {"minlon", midlat, box.minlon, 0, midlat, std::nextafter(box.minlon, -inf), 0},
        {"maxlon", midlat, box.maxlon, 0, midlat, std::nextafter(box.maxlon, inf), 0},
        {"minalt", midlat, midlon, box.minalt, midlat, midlon, std::nextafter(box.minalt, -inf)},
        {"maxalt", midlat, midlon, box.maxalt, midlat, midlon, std::nextafter(box.maxalt, inf)},
    };
    for (const edge& e : edges) {
        EXPECT_EQ(query(0, location{e.lat, e.lon}, e.alt).second, 1) << "on " << e.name;
        EXPECT_EQ(query(0, location{e.out_lat, e.out_lon}, e.out_alt).second, 0) << "past " << e.name;
    }

    // The tables emptied and a triangle put at the same index a hair further north:
    // the place on the first one's least latitude now lies just outside, and the box
    // the query worked out for the first one at that edge must not answer for it.
    SetUp();
    addsurface(planet);
    eng.settings.altlimit = inf;
    const double north = 1e-7;  // metres: far less than the entries' unit
    addpatch(pointabove(planet, padlat + north / r, padlon, 3), pointabove(planet, padlat + 1e-4 + north / r, padlon, 3),
             pointabove(planet, padlat + north / r, padlon + 1e-4, 3), -1e12, 1e12);
    ASSERT_GT(box_of_patch(eng.tables.patches[0], r).minlat, box.minlat);
    EXPECT_EQ(query(0, location{box.minlat, midlon}, 0).second, 0) << "a box kept from the tables before";
}

// Without checklimit every patch of a qualifying surface is tested, inside its box
// or not; the window still rules.
TEST_F(Elevation, ChecklimitOffTestsPatchesOutsideTheirBoxes) {
    addpad(planet, padlat, padlon, 40.0, -100, 100);
    const int32_t far_pad = addpad(planet, padlat + 0.01, padlon, 20.0, -100, 100);
    // Both pads in one surface: the far one's patches join the first surface.
    surface_record& first = eng.tables.surfaces[eng.tables.surfaces.size() - 2];
    const surface_record& second = eng.tables.surfaces.back();
    first.last = second.last;
    first.maxlat = std::fmax(first.maxlat, second.maxlat);
    eng.tables.surfaces.pop_back();
    (void)far_pad;
    EXPECT_EQ(query(0, onpad(), 50), std::make_pair(40.0, 2));
    eng.settings.checklimit = false;
    EXPECT_EQ(query(0, onpad(), 50), std::make_pair(40.0, 4));
    EXPECT_EQ(query(1, onpad(), 500), std::make_pair(40.0, 4));
    EXPECT_EQ(query(0, onpad(), 150), std::make_pair(0.0, 0));  // outside the window
}

TEST_F(Elevation, OtherPlanetsAndEmptySurfacesCostNoTests) {
    int32_t other = addplanet("Ceres");
    addpad(other, padlat, padlon, 40.0, -100, 100);
    int32_t empty = addsurface(planet);
    eng.tables.surfaces[static_cast<size_t>(empty)].minlat = eng.tables.surfaces[static_cast<size_t>(empty)].minlon = -10;
    eng.tables.surfaces[static_cast<size_t>(empty)].maxlat = eng.tables.surfaces[static_cast<size_t>(empty)].maxlon = 10;
    eng.tables.surfaces[static_cast<size_t>(empty)].minalt = -1e9;
    eng.tables.surfaces[static_cast<size_t>(empty)].maxalt = 1e9;
    eng.settings.checklimit = false;
    EXPECT_EQ(query(0, onpad(), 50), std::make_pair(0.0, 0));
    EXPECT_EQ(query(1, onpad(), 50), std::make_pair(0.0, 0));
}

// The radial line runs on through the centre; a triangle it crosses on the far side
// of the planet is tested but is not under the location.
TEST_F(Elevation, CrossingsBeyondTheCentreDoNotCount) {
    const location at = onpad();
    struct row {
        const char* name;
        bool nearpad;
        bool checklimit;
        double expected;
        int32_t tests;
    };
    const row rows[] = {
        {"far pad alone, every patch tested", false, false, 0, 2},
        {"far pad with a near one", true, false, 10, 4},
    };
    for (const row& r : rows) {
        SetUp();
        eng.settings.checklimit = r.checklimit;
        addpad(planet, -at.lat, at.lon + pi, 50, -1e9, 1e9, 100);
        surface_record& s = eng.tables.surfaces.back();
        s.minlat = -pi / 2, s.maxlat = pi / 2, s.minlon = -pi, s.maxlon = pi;
        if (r.nearpad) addpad(planet, padlat, padlon, 10, -1e9, 1e9);
        for (query_mode mode : {query_mode::within_window, query_mode::all_altitudes}) {
            auto [e, tests] = query(static_cast<int32_t>(mode), at, 20);
            EXPECT_EQ(e, r.expected) << r.name << ", mode " << static_cast<int32_t>(mode);
            EXPECT_EQ(tests, r.tests) << r.name << ", mode " << static_cast<int32_t>(mode);
        }
    }
}

TEST_F(Elevation, ATriangleBelowTheLocationCountsLikeOneAbove) {
    addpad(planet, padlat, padlon, 40.0, -1e9, 1e9);
    addpad(planet, padlat, padlon, 55.0, -1e9, 1e9);
    // Between the two layers and above both: the higher one answers either way.
    EXPECT_EQ(query(0, onpad(), 45).first, 55.0);
    EXPECT_EQ(query(0, onpad(), 90).first, 55.0);
    EXPECT_EQ(query(0, onpad(), 0).first, 55.0);
}

}  // namespace

namespace {

// A query whose line would start at the planet's centre has no direction: every patch
// that passes the filters is still tested (and counted), and none is crossed; the
// same through a surface's grid as through the scan.
TEST_F(Elevation, ALineStartingAtTheCentreTestsButCrossesNothing) {
    addsurface(planet);
    const location at = onpad();
    for (int k = 0; k < 8; ++k) {  // eight triangles around the location: enough for a grid
        const location a = offset(at.lat, at.lon, -5, -5 + k), b = offset(at.lat, at.lon, 5, -5 + k),
                       c = offset(at.lat, at.lon, 0, 5 + k);
        addpatch(pointabove(planet, a.lat, a.lon, 40), pointabove(planet, b.lat, b.lon, 40),
                 pointabove(planet, c.lat, c.lon, 40), -1e9, 1e9);
    }
    index_surfaces(eng.tables);
    ASSERT_TRUE(grid_fits(eng.tables.grids.back(), eng.tables.surfaces.back()));
    const auto [height, tests] = query(1, at, -2 * testradius);
    EXPECT_EQ(height, 0);
    EXPECT_GT(tests, 0);
    EXPECT_EQ(tests, elevation_scan(eng.tables, eng.settings, planet, query_mode::all_altitudes, -2 * testradius, at.lat, at.lon).tests);
}

}  // namespace
