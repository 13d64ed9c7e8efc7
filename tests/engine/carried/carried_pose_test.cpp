// Where a carrier's surfaces stand: its pose from the maincall record (the planet's
// centre in its frame and the simulator's heading) against a frame built
// independently from heading, pitch and bank; and a carried surface answering
// exactly as the same triangles placed by hand as a fixed surface, over random
// poses, tilted, upside down and vertical carriers included.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "carried/carrier_pose.h"
#include "carried/vessel_folder.h"
#include "engine_state.h"
#include "entries.h"
#include "query/elevation.h"
#include "query/full_elevation.h"
#include "simfolder.h"
#include "testplanet.h"

using namespace dravost;

namespace {

// A vessel's axes on the planet from heading, pitch and bank (the turns a pilot
// names), built without the engine's pose code: forward from north toward east by
// the heading, the nose raised by the pitch, the right wing lowered by the bank.
struct axes {
    vec3 right, up, forward;
};
axes attitude(double lat, double lon, double heading, double pitch, double bank) {
    const vec3 up = mkvec(std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat));
    const vec3 east = mkvec(-std::sin(lon), std::cos(lon), 0);
    const vec3 north = mkvec(-std::sin(lat) * std::cos(lon), -std::sin(lat) * std::sin(lon), std::cos(lat));
    const vec3 fwd = vadd(vscale(north, std::cos(heading)), vscale(east, std::sin(heading)));
    const vec3 right = vsub(vscale(east, std::cos(heading)), vscale(north, std::sin(heading)));
    const vec3 fwd1 = vadd(vscale(fwd, std::cos(pitch)), vscale(up, std::sin(pitch)));
    const vec3 up1 = vsub(vscale(up, std::cos(pitch)), vscale(fwd, std::sin(pitch)));
    const vec3 up2 = vadd(vscale(up1, std::cos(bank)), vscale(right, std::sin(bank)));
    const vec3 right2 = vsub(vscale(right, std::cos(bank)), vscale(up1, std::sin(bank)));
    return axes{right2, up2, fwd1};
}

// What the plug-in sends for such a vessel: the planet's centre in its frame, and
// the heading as the simulator defines it (the forward axis's direction in the
// local horizon, the negative y axis's where the forward axis points straight up
// or down).
struct record_view {
    v3typ pcentre;
    double heading;
};
record_view as_recorded(const axes& a, double lat, double lon, double distance) {
    const vec3 up = mkvec(std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat));
    const vec3 east = mkvec(-std::sin(lon), std::cos(lon), 0);
    const vec3 north = mkvec(-std::sin(lat) * std::cos(lon), -std::sin(lat) * std::sin(lon), std::cos(lat));
    const vec3 centre = vscale(up, -distance);  // relative to the vessel
    record_view r;
    r.pcentre = v3typ{vdot(centre, a.right), vdot(centre, a.up), vdot(centre, a.forward)};
    vec3 f = a.forward;
    if (std::fabs(vdot(f, east)) <= 1e-4 && std::fabs(vdot(f, north)) <= 1e-4) f = vscale(a.up, -1);
    r.heading = std::atan2(vdot(f, east), vdot(f, north));
    if (r.heading < 0) r.heading += 2 * pi;
    return r;
}

void expect_near(const vec3& got, const vec3& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-9) << what;
    EXPECT_NEAR(got.y, want.y, 1e-9) << what;
    EXPECT_NEAR(got.z, want.z, 1e-9) << what;
}

TEST(CarrierPose, FollowsTheRecordsCentreAndHeading) {
    struct row {
        const char* name;
        double heading, pitch, bank;  // degrees
    };
    const row rows[] = {
        {"level, facing north", 0, 0, 0},
        {"level, facing east", 90, 0, 0},
        {"level, facing south-west", 225, 0, 0},
        {"nose up and banked", 30, 20, -15},
        {"upside down", 120, 0, 180},
        {"on its side", 300, 10, 90},
        {"nose straight up", 40, 90, 0},
        {"nose straight up and turned about its axis", 40, 90, 70},
        {"nose straight down", 200, -90, 25},
        {"nearly vertical, just past the limit", 10, 89.9, 5},
    };
    const double deg = pi / 180, lat = 0.4, lon = -1.1, radius = 1737400, alt = 12;
    for (const row& r : rows) {
        const axes want = attitude(lat, lon, r.heading * deg, r.pitch * deg, r.bank * deg);
        const record_view rec = as_recorded(want, lat, lon, radius + alt);
        carrier_pose pose;
        ASSERT_TRUE(make_carrier_pose(lon, lat, alt, rec.pcentre, rec.heading, radius, 10, pose)) << r.name;
        expect_near(pose.right, want.right, std::string(r.name) + ": right");
        expect_near(pose.up, want.up, std::string(r.name) + ": up");
        expect_near(pose.forward, want.forward, std::string(r.name) + ": forward");
        const vec3 origin = vscale(mkvec(std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)),
                                   radius + alt);
        EXPECT_LT(vlen(vsub(pose.origin, origin)), 1e-6) << r.name;
        // A point of the frame comes back where it was.
        const vec3 p = mkvec(3, -4, 25);
        EXPECT_LT(vlen(vsub(into_carrier_frame(pose, place_on_carrier(pose, p)), p)), 1e-6) << r.name;
    }
}

TEST(CarrierPose, RecordsThatPlaceNothingLeaveNoPose) {
    const double inf = HUGE_VAL, nan = std::nan("");
    struct row {
        const char* name;
        double lon, lat, alt;
        v3typ pcentre;
        double heading;
    };
    const row rows[] = {
        {"centre at the origin", 0, 0, 5, {0, 0, 0}, 0},
        {"centre not a number", 0, 0, 5, {0, nan, 0}, 0},
        {"centre infinitely far", 0, 0, 5, {0, -inf, 0}, 0},
        {"heading not a number", 0, 0, 5, {0, -1, 0}, nan},
        {"heading infinite", 0, 0, 5, {0, -1, 0}, inf},
        {"longitude infinite", inf, 0, 5, {0, -1, 0}, 0},
        {"latitude not a number", 0, nan, 5, {0, -1, 0}, 0},
        {"altitude not a number", 0, 0, nan, {0, -1, 0}, 0},
        {"below the planet's centre", 0, 0, -2e6, {0, -1, 0}, 0},
    };
    for (const row& r : rows) {
        carrier_pose pose;
        pose.lat = 7;
        EXPECT_FALSE(make_carrier_pose(r.lon, r.lat, r.alt, r.pcentre, r.heading, 1e6, 10, pose)) << r.name;
        EXPECT_EQ(pose.lat, 7) << r.name;
    }
}

// The class "Ship": a deck from a block, a tilted triangle above it, a sliver
// along its side and a small rolling grid of 200 triangles, so that the deck's and
// the big triangles' shadows cover many of the index's cells; windows wide enough
// that every vessel counts.
const char* const ship_definition =
    "class = Ship\r\n"
    "psa = -100000\r\npea = 100000\r\n"
    "SCALE = 20, 3, 30\r\n!pstr(block)\r\n"
    "SCALE = 1, 1, 1\r\n"
    "!pstr\r\np0 = -5, -5, 4\r\np1 = 5, -2, 6\r\np2 = 0, 8, 9\r\n!pend\r\n"
    "!pstr\r\np0 = 10, -15, 0\r\np1 = 10, 15, 0\r\np2 = 10.5, 0, 7\r\n!pend\r\n"
    "mesh = grid\r\n";

// A 10 m square of 1 m cells, two triangles each, rolling between 3.5 and 4.5 m up.
std::string grid_mesh() {
    std::string m = "GROUPS 1\r\nGEOM 121 200\r\n";
    for (int j = 0; j <= 10; ++j)
        for (int i = 0; i <= 10; ++i)
            m += std::to_string(i - 5) + " " + std::to_string(4 + 0.5 * std::sin(i + 2.0 * j)) + " " +
                 std::to_string(j - 5) + " 0 1 0\r\n";
    for (int j = 0; j < 10; ++j)
        for (int i = 0; i < 10; ++i) {
            const int a = j * 11 + i, b = a + 1, c = a + 11, d = c + 1;
            m += std::to_string(a) + " " + std::to_string(c) + " " + std::to_string(d) + "\r\n" + std::to_string(a) +
                 " " + std::to_string(d) + " " + std::to_string(b) + "\r\n";
        }
    return m;
}

class CarriedAnswers : public ::testing::Test {
  protected:
    simfolder sim;
    void SetUp() override {
        sim.write("dravost\\Vessels\\manifest.qvres", "ship\r\n");
        sim.write("dravost\\Vessels\\ship.cfg", ship_definition);
        sim.write("meshes\\grid.msh", grid_mesh());
        release_engine(eng);
        initqv();
        addplanet("Vesta");
        ASSERT_EQ(eng.carried.classes.size(), 1u);
    }
    // The fixed tables hold the carried triangles placed by hand at the pose, each
    // window moved up by the carrier's altitude.
    void place_by_hand(const carrier_pose& pose) {
        eng.tables.surfaces.clear();
        eng.tables.patches.clear();
        eng.tables.grids.clear();
        addsurface(0);
        for (const carried_patch& p : eng.carried.patches)
            addpatch(place_on_carrier(pose, p.p0), place_on_carrier(pose, p.p1), place_on_carrier(pose, p.p2),
                     p.psa + pose.altitude, p.pea + pose.altitude);
        index_surfaces(eng.tables);
    }
};

TEST_F(CarriedAnswers, AsTheSameTrianglesPlacedByHandAtRandomPoses) {
    std::mt19937_64 random(27);
    std::uniform_real_distribution<double> unit(0, 1);
    const carried_class& ship = eng.carried.classes[0];
    int compared = 0, hits = 0;
    for (int trial = 0; trial < 60; ++trial) {
        // A carrier somewhere, turned any way: every fifth points straight up or down.
        const double lat = (unit(random) - 0.5) * 3.0, lon = (unit(random) - 0.5) * 6.2, alt = unit(random) * 500;
        vec3 down = vnorm(mkvec(unit(random) - 0.5, unit(random) - 0.5, unit(random) - 0.5));
        if (trial % 5 == 0) down = mkvec(0, 0, trial % 10 == 0 ? -1 : 1);
        if (trial % 7 == 0) down = mkvec(0, 1, 0);  // upside down
        const double heading = unit(random) * 2 * pi;
        carrier_pose pose;
        ASSERT_TRUE(make_carrier_pose(lon, lat, alt, vto3(vscale(down, testradius + alt)), heading, testradius,
                                      ship.index.reach, pose));
        pose.handle = 99;
        pose.step = eng.carried.step;
        eng.carried.poses = {pose};
        eng.carried.pose_of = {{99, 0}};
        place_by_hand(pose);
        const elevation_world carried_only{surface_tables{eng.tables.planets, {}, {}, {}}, eng.carried, eng.settings};
        for (int q = 0; q < 40; ++q) {
            // Over a point of one of the triangles, or anywhere near the carrier.
            const carried_patch& p = eng.carried.patches[static_cast<size_t>(q) % eng.carried.patches.size()];
            const double a = unit(random), b = unit(random) * (1 - a);
            vec3 local = vadd(vadd(vscale(p.p0, 1 - a - b), vscale(p.p1, a)), vscale(p.p2, b));
            if (q % 4 == 3) local = mkvec((unit(random) - 0.5) * 60, (unit(random) - 0.5) * 60, (unit(random) - 0.5) * 60);
            vec3 at = place_on_carrier(pose, local);
            to_spherical(at, testradius);
            const double query_alt = alt + (unit(random) - 0.3) * 40;
            for (query_mode mode : {query_mode::within_window, query_mode::all_altitudes}) {
                const elevation_result fixed = elevation(eng.tables, eng.settings, 0, mode, query_alt, at.x, at.y);
                const elevation_result carried =
                    full_elevation(carried_only, 0, mode, query_alt, at.x, at.y);
                ASSERT_EQ(carried.hit, fixed.hit) << "trial " << trial << " query " << q;
                ASSERT_EQ(carried.height, fixed.height) << "trial " << trial << " query " << q;
                if (carried.hit) {
                    EXPECT_EQ(carried.patch, fixed.patch) << "trial " << trial << " query " << q;
                    EXPECT_TRUE(carried.carried);
                    EXPECT_EQ(carried.carrier, 99u);
                    ++hits;
                }
                ++compared;
            }
        }
    }
    // The comparison is worth something only when most lines meet the ship, and
    // when the index has triangles looked at by every line as well as in its cells.
    EXPECT_GT(hits, compared / 2);
    EXPECT_FALSE(ship.index.grids[1].wide.empty());
    EXPECT_FALSE(ship.index.grids[1].cells.empty());
}

}  // namespace
