// The contact step through maincall: the worked examples of a class with COG
// elevation 2 and size 10 over a pad 30 m up, the clamps, both implementations,
// change detection, and registered vessels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine_state.h"
#include "entries.h"
#include "simfolder.h"
#include "testplanet.h"
#include "vessel_api.h"

using namespace dravost;

namespace {

// The vessel frame's points as a plain triple for comparisons.
struct pts {
    v3typ p[3];
};
bool operator==(const pts& a, const pts& b) {
    for (int k = 0; k < 3; ++k)
        if (a.p[k].x != b.p[k].x || a.p[k].y != b.p[k].y || a.p[k].z != b.p[k].z) return false;
    return true;
}
std::ostream& operator<<(std::ostream& o, const pts& t) {
    for (const v3typ& v : t.p) o << "(" << v.x << ", " << v.y << ", " << v.z << ") ";
    return o;
}
pts answered(const mainrestyp* r) { return pts{{r->td[0], r->td[1], r->td[2]}}; }

// The class X points for COG elevation 2 and size 10, lowered by dy (raised for dy < 0).
pts classpoints(double dy) { return pts{{{0, -2 - dy, 10}, {-3.5, -2 - dy, -3}, {3.5, -2 - dy, -3}}}; }

// Planet "Vesta" (radius 1e6) with class X (COG elevation 2, size 10) and one pad.
class Contact : public ::testing::Test {
  protected:
    simfolder sim;
    void world(double padheight) {
        freshvesta();
        addpad(0, padlat, padlon, padheight, -1000, 1000);
    }
    void SetUp() override { world(30); }
    // A vessel of class X standing upright at a location and altitude.
    static maincalltyp vessel(double alt, location at = onpad(), uint32_t handle = 1) {
        return vestavessel(handle, alt, at);
    }
    static mainrestyp* step(const maincalltyp& m) { return maincall(&m); }
};

TEST_F(Contact, WorkedExamplesOfAnUnregisteredVessel) {
    struct row {
        const char* name;
        double padheight, alt;
        bool spherelock;
        double e;  // the correction after the clamps
        double restalt;
        int32_t status;
    };
    const row rows[] = {
        {"well above the pad: left where it is", 30, 50, true, 0, 32, 1},
        {"within reach: rests on the pad", 30, 32.2, true, 30, 32, 2},
        {"pad 22 m above the points: lifted by the limit", 30, 10, true, 8.5, 32, 2},
        {"hollow with the sphere lock", -7, 0, true, -2, -5, 2},
        {"hollow without it", -7, 0, false, -7, -5, 2},
    };
    for (const row& r : rows) {
        world(r.padheight);
        eng.settings.spherelock = r.spherelock;
        mainrestyp* res = step(vessel(r.alt));
        EXPECT_EQ(res->status, r.status) << r.name;
        EXPECT_EQ(res->tests, 2) << r.name;
        EXPECT_EQ(res->patches, 2) << r.name;
        EXPECT_EQ(res->restalt, r.restalt) << r.name;
        EXPECT_EQ(res->cogelev, 2) << r.name;
        EXPECT_EQ(res->newsize, 10 + std::fabs(r.e)) << r.name;
        EXPECT_EQ(answered(res), classpoints(r.e)) << r.name;
    }
}

TEST_F(Contact, LiftLimitRisesWithTheVessel) {
    mainrestyp* first = step(vessel(10));
    EXPECT_EQ(answered(first), classpoints(8.5));
    // The simulator has raised the vessel by the 8.5 m; the next step lifts again.
    mainrestyp* second = step(vessel(18.5));
    EXPECT_EQ(second->status, contact_status::new_points);
    EXPECT_EQ(answered(second), classpoints(17));
}

TEST_F(Contact, FarFromEverySurfaceNothingIsNewFromTheFirstStep) {
    mainrestyp* res = step(vessel(2, offset(padlat, padlon, 500, 500)));
    EXPECT_EQ(res->status, contact_status::unchanged);
    EXPECT_EQ(res->tests, 0);
    EXPECT_EQ(res->restalt, 2);
    EXPECT_EQ(answered(res), classpoints(0));
}

TEST_F(Contact, ChangeIsDetectedAgainstTheClassCache) {
    // The same vessel twice: the second call has nothing new.
    EXPECT_EQ(step(vessel(32.2))->status, contact_status::new_points);
    EXPECT_EQ(step(vessel(32.2))->status, contact_status::unchanged);
    // Two vessels of one class at different heights overwrite each other's points.
    const maincalltyp onthepad = vessel(32.2, onpad(), 1);
    const maincalltyp beside = vessel(2, offset(padlat, padlon, 500, 500), 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(step(beside)->status, contact_status::new_points);
        EXPECT_EQ(step(onthepad)->status, contact_status::new_points);
    }
}

// Implementation 1 corrects for a tilted vessel; a level one moves as with 0, and
// any other value only rounds the points.
TEST_F(Contact, ImplementationsMoveThePoints) {
    struct row {
        int32_t implement;
        v3typ pcentre;
        pts expected;
    };
    // Tilted: down is (0.6, -0.8, 0); c = 0.8, m = (1 - 0.6) * 30 / 0.8 = 15.
    const pts tilted{{{9, -32, 10}, {5.5, -32, -3}, {12.5, -32, -3}}};
    const pts along{{{18, -26, 10}, {14.5, -26, -3}, {21.5, -26, -3}}};
    const row rows[] = {
        {0, {0, -1e6, 0}, classpoints(30)},
        {1, {0, -1e6, 0}, classpoints(30)},
        {2, {0, -1e6, 0}, classpoints(0)},
        {1, {6e5, -8e5, 0}, tilted},
        {0, {6e5, -8e5, 0}, along},
    };
    for (const row& r : rows) {
        world(30);
        eng.settings.implement = r.implement;
        maincalltyp m = vessel(32.2);
        m.pcentre = r.pcentre;
        mainrestyp* res = step(m);
        EXPECT_EQ(answered(res), r.expected) << "implementation " << r.implement;
        EXPECT_EQ(res->newsize, 40);  // the size follows e, whatever moved the points
    }
}

// Points that give implementation 1 no defined move stay where they are.
TEST_F(Contact, TiltedMoveWithoutADefinedAngleLeavesThePoints) {
    struct row {
        const char* name;
        v3typ p1, p2, p3;
        v3typ pcentre;
    };
    const row rows[] = {
        {"collinear points", {0, -2, 10}, {0, -2, 0}, {0, -2, -3}, {0, -1e6, 0}},
        {"one point thrice", {1, -2, 1}, {1, -2, 1}, {1, -2, 1}, {0, -1e6, 0}},
        {"plane along the down direction", {0, -2, 10}, {0, -2, -3}, {0, 5, 0}, {0, -1e6, 0}},
        {"planet centre at the origin", {0, -2, 10}, {-3.5, -2, -3}, {3.5, -2, -3}, {0, 0, 0}},
    };
    for (const row& r : rows) {
        world(30);
        eng.settings.implement = 1;
        VSRegVessel(7);
        VSSetTouchdownPoints(7, r.p1, r.p2, r.p3, 2);
        maincalltyp m = vessel(32.2, onpad(), 7);
        m.pcentre = r.pcentre;
        mainrestyp* res = step(m);
        EXPECT_EQ(answered(res), (pts{{r.p1, r.p2, r.p3}})) << r.name;
        EXPECT_EQ(res->status, contact_status::unchanged) << r.name;
        EXPECT_EQ(res->newsize, 40) << r.name;
    }
}

TEST_F(Contact, RegisteredVesselUsesItsOwnPointsAndLeavesItsHeight) {
    ASSERT_EQ(VSRegVessel(7), 0);
    const v3typ a{1, -1.5, 4}, b{-2, -1.5, -2}, c{2, -1.5, -2};
    ASSERT_GE(VSSetTouchdownPoints(7, a, b, c, 1.5), 0);
    mainrestyp* res = step(vessel(31.7, onpad(), 7));
    // e = 30: 36.5 >= 31.7 keeps it, and 31.7 - 1.5 + 0.5 = 30.7 does not limit it.
    EXPECT_EQ(res->status, contact_status::new_points);
    EXPECT_EQ(res->cogelev, 1.5);
    EXPECT_EQ(res->restalt, 31.5);
    EXPECT_EQ(res->newsize, 40);  // the class's size
    EXPECT_EQ(answered(res), (pts{{{1, -31.5, 4}, {-2, -31.5, -2}, {2, -31.5, -2}}}));
    const registered_vessel& v = eng.vessels.registered[0];
    EXPECT_TRUE(v.tested);
    EXPECT_EQ(v.atl, 31.7 - 31.5);
    EXPECT_EQ(v.planet, 0);
    // Its change detection is its own: the class cache is untouched.
    EXPECT_EQ(step(vessel(31.7, onpad(), 7))->status, contact_status::unchanged);
    EXPECT_EQ(step(vessel(50, onpad(), 1))->status, contact_status::unchanged);
}

// One handle, one record: with two registrations the step uses the last, the one
// VSSetTouchdownPoints changes.
TEST_F(Contact, AHandleRegisteredTwiceIsTheLastRecord) {
    EXPECT_EQ(VSRegVessel(7), 0);
    EXPECT_EQ(VSRegVessel(7), 1);
    EXPECT_EQ(VSSetTouchdownPoints(7, v3typ{0, -1, 5}, v3typ{-1, -1, -1}, v3typ{1, -1, -1}, 1), 1);
    mainrestyp* res = step(vessel(1, offset(padlat, padlon, 500, 500), 7));
    EXPECT_EQ(res->cogelev, 1);
    EXPECT_EQ(answered(res), (pts{{{0, -1, 5}, {-1, -1, -1}, {1, -1, -1}}}));
    EXPECT_EQ(res->status, contact_status::unchanged);
    EXPECT_FALSE(eng.vessels.registered[0].tested);
    EXPECT_EQ(eng.vessels.registered[0].cogelev, 0);
}

// Collisions off: nothing new, and the vessel is answered with its own last points,
// its class's size and its own COG elevation, whatever the previous call left.
TEST_F(Contact, CollisionsOffAnswerTheVesselsOwnLastPoints) {
    VSRegVessel(7);
    VSSetTouchdownPoints(7, v3typ{0, -1.234, 5}, v3typ{-1, -1.234, -1}, v3typ{1, -1.234, -1}, 1.234);
    step(vessel(31.5, onpad(), 7));
    const registered_vessel before = eng.vessels.registered[0];
    VSDisableCollisions(7);
    step(vessel(32.2, onpad(), 1));  // another vessel's answer is in the block now
    const double restalt = eng.maincall_result.restalt;

    mainrestyp* res = step(vessel(40, onpad(), 7));
    EXPECT_EQ(res->status, contact_status::unchanged);
    EXPECT_EQ(res->tests, 0);
    EXPECT_EQ(answered(res), (pts{{vto3(before.lasttd[0]), vto3(before.lasttd[1]), vto3(before.lasttd[2])}}));
    EXPECT_EQ(res->td[0].y, -31.23);  // rounded, and moved by the earlier step
    EXPECT_EQ(res->newsize, 10);
    EXPECT_EQ(res->cogelev, 1.234);
    EXPECT_EQ(res->restalt, restalt);
    EXPECT_EQ(eng.vessels.registered[0].atl, before.atl);
    EXPECT_TRUE(eng.vessels.registered[0].tested);

    VSEnableCollisions(7);
    EXPECT_EQ(step(vessel(31.5, onpad(), 7))->tests, 2);
}

}  // namespace
