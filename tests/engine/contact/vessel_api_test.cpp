// The vessel query interface: registration, touchdown points, collisions, height
// above terrain and elevation queries, before and after initialisation.
#include <gtest/gtest.h>

#include <cstring>

#include "engine_state.h"
#include "entries.h"
#include "simfolder.h"
#include "testplanet.h"
#include "vessel_api.h"

using namespace dravost;

namespace {

class VesselApi : public ::testing::Test {
  protected:
    simfolder sim;
    void SetUp() override {
        freshvesta();
        addpad(0, padlat, padlon, 12.3, -100, 30);  // ground
        addpad(0, padlat, padlon, 40.0, 30, 200);   // deck above it
    }
    // One contact step of vessel `handle` (class X) at an altitude over the pads.
    static mainrestyp* step(uint32_t handle, double alt, location at = onpad()) {
        maincalltyp m = vestavessel(handle, alt, at, v3typ{0, -testradius, 0});
        return maincall(&m);
    }
};

// Every export refuses to work before initqv and after the engine is released.
TEST_F(VesselApi, NothingWorksWhileTheEngineIsNotInitialised) {
    ASSERT_EQ(VSRegVessel(5), 0);
    release_engine(eng);
    const location at = onpad();
    EXPECT_EQ(VSRegVessel(7), -1);
    EXPECT_TRUE(eng.vessels.registered.empty());
    EXPECT_EQ(VSSetTouchdownPoints(5, v3typ{}, v3typ{}, v3typ{}, 1), -1);
    EXPECT_EQ(VSGetATL(5), no_answer);
    EXPECT_EQ(VSGetElvLoc(5, 20, at.lat, at.lon), no_answer);
    EXPECT_EQ(VSGetAbsElvLoc("Vesta", 20, at.lat, at.lon), no_answer);
    EXPECT_EQ(VSGetAbsMaxElvLoc("Vesta", at.lat, at.lon), no_answer);
    EXPECT_EQ(VSDisableCollisions(5), -1);
    EXPECT_EQ(VSEnableCollisions(5), -1);
    initqv();
    EXPECT_EQ(VSGetATL(7), no_answer);  // the early registration made nothing
    EXPECT_EQ(VSDisableCollisions(7), -1);
}

TEST_F(VesselApi, UnregisteredHandlesAreRefused) {
    VSRegVessel(5);
    const location at = onpad();
    for (uint32_t handle : {0u, 4u, 6u, 0xFFFFFFFFu}) {
        EXPECT_EQ(VSSetTouchdownPoints(handle, v3typ{}, v3typ{}, v3typ{}, 1), -1) << handle;
        EXPECT_EQ(VSGetATL(handle), no_answer) << handle;
        EXPECT_EQ(VSGetElvLoc(handle, 20, at.lat, at.lon), no_answer) << handle;
        EXPECT_EQ(VSDisableCollisions(handle), -1) << handle;
        EXPECT_EQ(VSEnableCollisions(handle), -1) << handle;
    }
}

TEST_F(VesselApi, RegistrationAppendsARecordWithDefaults) {
    EXPECT_EQ(VSRegVessel(0x80000001u), 0);  // the highest bit set: found like any other
    EXPECT_EQ(VSRegVessel(5), 1);
    EXPECT_EQ(VSRegVessel(5), 2);
    ASSERT_EQ(eng.vessels.registered.size(), 3u);
    const registered_vessel& v = eng.vessels.registered[0];
    EXPECT_EQ(v.vhandle, 0x80000001u);
    EXPECT_EQ(v.cogelev, 0);
    EXPECT_EQ(v.planet, 0);
    EXPECT_TRUE(v.collide);
    EXPECT_FALSE(v.tested);
    EXPECT_EQ(v.atl, 0);
    EXPECT_EQ(v.td[0].y, -2.53);
    EXPECT_EQ(v.td[0].z, 10);
    EXPECT_EQ(v.td[2].x, 3.5);
    EXPECT_EQ(v.lasttd[1].y, -2.53);
    EXPECT_GE(VSDisableCollisions(0x80000001u), 0);
    EXPECT_FALSE(eng.vessels.registered[0].collide);
    EXPECT_EQ(VSGetATL(0x80000001u), no_answer);  // registered a moment ago
}

// Points arrive by value in their order, the COG elevation beside them; the change
// copy is rounded to the accuracy step. With two records the last one changes.
TEST_F(VesselApi, TouchdownPointsChangeTheLastRecord) {
    VSRegVessel(5);
    VSRegVessel(5);
    EXPECT_GE(VSSetTouchdownPoints(5, v3typ{1.004, -2, 3}, v3typ{4, 5.006, 6}, v3typ{7, 8, 9.125}, 2.5), 0);
    const registered_vessel& second = eng.vessels.registered[1];
    EXPECT_EQ(second.td[0].x, 1.004);
    EXPECT_EQ(second.td[1].y, 5.006);
    EXPECT_EQ(second.td[2].z, 9.125);
    EXPECT_EQ(second.lasttd[0].x, 1.0);
    EXPECT_EQ(second.lasttd[1].y, 5.01);
    EXPECT_EQ(second.lasttd[2].z, 9.12);  // a tie goes to the even neighbour
    EXPECT_EQ(second.cogelev, 2.5);
    EXPECT_EQ(eng.vessels.registered[0].td[0].x, 0);
    EXPECT_EQ(eng.vessels.registered[0].cogelev, 0);
}

TEST_F(VesselApi, HeightAboveTerrainFollowsTheContactSteps) {
    VSRegVessel(5);
    VSSetTouchdownPoints(5, v3typ{0, -2, 5}, v3typ{-3, -2, -3}, v3typ{3, -2, -3}, 2);
    step(5, 25);
    EXPECT_EQ(VSGetATL(5), 25 - (12.3 + 2));
    VSDisableCollisions(5);
    EXPECT_EQ(VSGetATL(5), no_answer);
    step(5, 100);  // collisions off: the height stays as it was
    VSEnableCollisions(5);
    EXPECT_EQ(VSGetATL(5), 25 - (12.3 + 2));
    step(5, 100);
    EXPECT_EQ(VSGetATL(5), 100 - (40 + 2));
    // A step that tests no triangle leaves no height to answer.
    step(5, 2, offset(padlat, padlon, 500, 500));
    EXPECT_EQ(VSGetATL(5), no_answer);
}

TEST_F(VesselApi, ElevationNearTheVesselNeedsATestedStep) {
    const location at = onpad();
    VSRegVessel(5);
    EXPECT_EQ(VSGetElvLoc(5, 20, at.lat, at.lon), no_answer);
    step(5, 2, offset(padlat, padlon, 500, 500));  // no surface within reach
    EXPECT_EQ(VSGetElvLoc(5, 20, at.lat, at.lon), no_answer);
    step(5, 20);
    EXPECT_EQ(VSGetElvLoc(5, 20, at.lat, at.lon), 12.3);
    EXPECT_EQ(VSGetElvLoc(5, 100, at.lat, at.lon), 40.0);
    // A contact step after a query reports only its own triangle tests.
    VSGetElvLoc(5, 100, at.lat, at.lon);
    EXPECT_EQ(step(5, 20)->tests, 2);
    VSDisableCollisions(5);
    EXPECT_EQ(VSGetElvLoc(5, 20, at.lat, at.lon), no_answer);
    VSEnableCollisions(5);
    // After a new initqv the planet the vessel last stood on is gone.
    initqv();
    EXPECT_EQ(VSGetElvLoc(5, 20, at.lat, at.lon), no_answer);
}

TEST_F(VesselApi, ElevationsOnANamedPlanet) {
    const location at = onpad();
    const location beside = offset(padlat, padlon, 500, 500);
    struct row {
        const char* planet;
        double alt;
        location where;
        double elevation, highest;
    };
    const row rows[] = {
        {"Vesta", 20, at, 12.3, 40.0},
        {"Vesta", 100, at, 40.0, 40.0},
        {"Vesta", 500, at, 0, 40.0},
        {"Vesta", 20, beside, 0, 0},
        {"vesta", 20, at, no_answer, no_answer},  // names are compared exactly
        {"Ceres", 20, at, no_answer, no_answer},  // no vessel has been near it
        {nullptr, 20, at, no_answer, no_answer},
    };
    for (const row& r : rows) {
        const char* name = r.planet ? r.planet : "(null)";
        EXPECT_EQ(VSGetAbsElvLoc(r.planet, r.alt, r.where.lat, r.where.lon), r.elevation) << name << " " << r.alt;
        EXPECT_EQ(VSGetAbsMaxElvLoc(r.planet, r.where.lat, r.where.lon), r.highest) << name;
    }
}

}  // namespace
