// Carriers in the contact step and the query exports: a vessel rests on another's
// deck and never on its own, two carriers of one class, a rider listed before its
// carrier, a carrier that goes or changes class, handles alike in their low 32
// bits, records that place nothing, and surfaces that stand apart from the ground
// under each vessel (carried ones, and planet surfaces kept on the mean sphere).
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

// The class "Ship" carries a deck 20 m wide (x) and 30 m long (z), its top 3 m above
// the ship's origin, for vessels from 50 m below to 50 m above that origin.
const char* const ship_definition = "class = Ship\r\npsa = -50\r\npea = 50\r\nSCALE = 20, 3, 30\r\n!pstr(block)\r\n";

constexpr vhandletyp ship = 100, other_ship = 200, rider = 1;

class Carriers : public ::testing::Test {
  protected:
    simfolder sim;
    void SetUp() override {
        sim.write("dravost\\Vessels\\manifest.qvres", "ship\r\n");
        sim.write("dravost\\Vessels\\ship.cfg", ship_definition);
        freshvesta();  // planet Vesta, class X (COG elevation 2)
        describe("Ship", 5);
    }
    void TearDown() override { VSSetGround(nullptr); }
    static void describe(const char* cls, double cogelev) {
        setfortyp s{};
        std::strcpy(s.pname, "Vesta");
        std::strcpy(s.cname, cls);
        s.cogelev = cogelev;
        s.vsize = 20;
        s.pradius = testradius;
        setfor(&s);
    }
    // A ship standing level at a location, its altitude above the ground, facing
    // the heading given (radians).
    static maincalltyp ship_at(vhandletyp handle, location at, double alt, double heading = 0) {
        maincalltyp m = vestavessel(0, alt, at);
        m.vhandle = handle;
        std::strcpy(m.cname, "Ship");
        m.heading = heading;
        return m;
    }
    static maincalltyp rider_at(location at, double alt, vhandletyp handle = rider) {
        maincalltyp m = vestavessel(0, alt, at);
        m.vhandle = handle;
        return m;
    }
    // Where the rider's origin comes to rest (its COG elevation is 2).
    static double rest(const maincalltyp& m) { return maincall(&m)->restalt; }
    static location deck() { return offset(padlat, padlon, 0, 0); }
    static location on_deck(double north = 4, double east = -3) { return offset(padlat, padlon, north, east); }
};

TEST_F(Carriers, AVesselRestsOnAnothersDeckAndNeverOnItsOwn) {
    EXPECT_NEAR(rest(ship_at(ship, deck(), 5)), 5, 1e-3);  // nothing under the ship but the sphere
    EXPECT_NEAR(rest(rider_at(on_deck(), 9)), 3 + 5 + 2, 1e-3);
    // Beside the deck, and above or below its window, the sphere again.
    EXPECT_NEAR(rest(rider_at(on_deck(0, 12), 9)), 2, 1e-3);
    EXPECT_NEAR(rest(rider_at(on_deck(), 56)), 2, 1e-3);
    EXPECT_NEAR(rest(rider_at(on_deck(), 5 - 51)), 2, 1e-3);
}

TEST_F(Carriers, TwoCarriersOfOneClassStandWhereEachIs) {
    const location east = offset(padlat, padlon, 0, 200);
    maincall(&static_cast<const maincalltyp&>(ship_at(ship, deck(), 5)));
    maincall(&static_cast<const maincalltyp&>(ship_at(other_ship, east, 20, pi / 2)));
    // Riders of one step, each a vessel of its own (a vessel described again begins
    // the next step).
    EXPECT_NEAR(rest(rider_at(on_deck(), 9, 1)), 10, 1e-3);
    // The second ship faces east: its deck runs 15 m east and west, 10 m north and south.
    EXPECT_NEAR(rest(rider_at(offset(padlat, padlon, 0, 213), 25, 2)), 3 + 20 + 2, 1e-3);
    EXPECT_NEAR(rest(rider_at(offset(padlat, padlon, -8, 188), 25, 3)), 3 + 20 + 2, 1e-3);
    EXPECT_NEAR(rest(rider_at(offset(padlat, padlon, 12, 200), 25, 4)), 2, 1e-3);
    EXPECT_NEAR(rest(rider_at(offset(padlat, padlon, 0, 217), 25, 5)), 2, 1e-3);
}

TEST_F(Carriers, ARiderListedBeforeItsCarrierStandsOnWhereItWasAStepAgo) {
    EXPECT_NEAR(rest(rider_at(on_deck(), 9)), 2, 1e-3);  // the ship is not known yet
    maincall(&static_cast<const maincalltyp&>(ship_at(ship, deck(), 5)));
    EXPECT_NEAR(rest(rider_at(on_deck(), 9)), 10, 1e-3);  // the next step: the ship's last pose
    maincall(&static_cast<const maincalltyp&>(ship_at(ship, deck(), 7)));
    EXPECT_NEAR(rest(rider_at(on_deck(), 11)), 12, 1e-3);  // and the one after: its new pose
}

TEST_F(Carriers, ACarrierThatGoesTakesItsSurfacesWithinAStep) {
    maincall(&static_cast<const maincalltyp&>(ship_at(ship, deck(), 5)));
    EXPECT_NEAR(rest(rider_at(on_deck(), 9)), 10, 1e-3);
    // The ship is deleted: the next step still has its pose of the step before...
    EXPECT_NEAR(rest(rider_at(on_deck(), 9)), 10, 1e-3);
    // ...the step after that has nothing.
    EXPECT_NEAR(rest(rider_at(on_deck(), 9)), 2, 1e-3);

    // A ship whose handle comes back as a vessel of a class that carries nothing
    // leaves nothing behind, in the same step.
    maincall(&static_cast<const maincalltyp&>(ship_at(ship, deck(), 5)));
    EXPECT_NEAR(rest(rider_at(on_deck(), 9)), 10, 1e-3);
    maincall(&static_cast<const maincalltyp&>(rider_at(deck(), 5, ship)));
    EXPECT_NEAR(rest(rider_at(on_deck(), 9)), 2, 1e-3);
}

TEST_F(Carriers, TenThousandCarriersOfOneClassEachStandWhereItIs) {
    // A hundred rows of a hundred ships, 100 m apart, at altitudes that tell them apart.
    auto place = [](int k) { return offset(padlat, padlon, (k / 100) * 100.0, (k % 100) * 100.0); };
    for (int k = 0; k < 10000; ++k)
        maincall(&static_cast<const maincalltyp&>(ship_at(static_cast<vhandletyp>(1000 + k), place(k), k % 7)));
    for (int k : {0, 4321, 9999}) {
        const location deck_k = place(k), over = offset(deck_k.lat, deck_k.lon, 4, -3);
        EXPECT_NEAR(rest(rider_at(over, 9, static_cast<vhandletyp>(50 + k))), 3 + k % 7 + 2, 1e-3) << k;
    }
    // One ship moves far off in the next step; it is found where it went.
    maincall(&static_cast<const maincalltyp&>(ship_at(1000 + 17, offset(padlat, padlon, -5000, 0), 1)));
    EXPECT_NEAR(rest(rider_at(offset(padlat, padlon, -5000 + 4, 3), 9, 60)), 3 + 1 + 2, 1e-3);
    EXPECT_NEAR(rest(rider_at(offset(place(17).lat, place(17).lon, 4, -3), 9, 61)), 2, 1e-3);
}

TEST_F(Carriers, HandlesAlikeInTheirLow32BitsAreTwoVessels) {
    if (sizeof(vhandletyp) < 8) GTEST_SKIP() << "32-bit handles";
    const vhandletyp high = static_cast<vhandletyp>(uint64_t(1) << 32) | rider;
    maincall(&static_cast<const maincalltyp&>(ship_at(high, deck(), 5)));
    EXPECT_NEAR(rest(rider_at(on_deck(), 9)), 10, 1e-3);
}

TEST_F(Carriers, RecordsThatPlaceNothingTakeTheSurfacesOutAndNoNumberGoesBad) {
    const double nan = std::nan(""), inf = HUGE_VAL;
    struct row {
        const char* name;
        v3typ centre;
        double heading, lat;
    };
    const row rows[] = {
        {"centre not a number", {nan, -1, 0}, 0, padlat},
        {"centre at the origin", {0, 0, 0}, 0, padlat},
        {"heading infinite", {0, -1, 0}, inf, padlat},
        {"latitude not a number", {0, -1, 0}, 0, nan},
    };
    for (const row& r : rows) {
        maincall(&static_cast<const maincalltyp&>(ship_at(ship, deck(), 5)));
        ASSERT_NEAR(rest(rider_at(on_deck(), 9)), 10, 1e-3) << r.name;
        maincalltyp bad = ship_at(ship, deck(), 5);
        bad.pcentre = r.centre;
        bad.heading = r.heading;
        bad.lat = r.lat;
        const mainrestyp* res = maincall(&bad);
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(std::isfinite(res->td[k].x) && std::isfinite(res->td[k].y) && std::isfinite(res->td[k].z))
                << r.name;
        const mainrestyp* after = maincall(&static_cast<const maincalltyp&>(rider_at(on_deck(), 9)));
        EXPECT_NEAR(after->restalt, 2, 1e-3) << r.name;
        EXPECT_TRUE(std::isfinite(after->newsize)) << r.name;
    }
}

TEST_F(Carriers, TheQueryExportsAnswerCarriedSurfacesButNotTheAsker) {
    addpad(0, padlat, padlon, 0.5, -1000, 1000, 30);  // under the ship, so that its steps test something
    VSRegVessel(ship);
    VSRegVessel(rider);
    maincall(&static_cast<const maincalltyp&>(ship_at(ship, deck(), 5)));
    maincall(&static_cast<const maincalltyp&>(rider_at(on_deck(), 9)));
    const location at = on_deck();
    EXPECT_NEAR(VSGetAbsElvLoc("Vesta", 9, at.lat, at.lon), 8, 1e-3);
    EXPECT_NEAR(VSGetAbsMaxElvLoc("Vesta", at.lat, at.lon), 8, 1e-3);
    EXPECT_NEAR(VSGetElvLoc(rider, 9, at.lat, at.lon), 8, 1e-3);
    EXPECT_NEAR(VSGetElvLoc(ship, 9, at.lat, at.lon), 0.5, 1e-3);  // not its own deck: the pad under it
    EXPECT_NEAR(VSGetATL(rider), 9 - 8, 1e-3);  // a registration's COG elevation is 0 until it is given one
}

// A ground that rises 1 m for every 10 m east of the ship's place.
double DRAVOST_CALL slope(const char* planet, double lon, double lat) {
    if (std::strcmp(planet, "Vesta") != 0) return 0;
    return (lon - padlon) * testradius * std::cos(lat) / 10;
}

TEST_F(Carriers, ADeckStaysWhereItIsOverGroundThatDiffers) {
    VSSetGround(slope);
    // The ship stands 5 m above the ground at its place (the ground's 0 there); the
    // rider 8 m east of it, where the ground lies 0.8 m up, is told its altitude
    // above that ground: the deck top, 8 m above the sphere, is 7.2 m above it.
    const location west = offset(padlat, padlon, 0, 0), east = offset(padlat, padlon, 4, 8);
    maincall(&static_cast<const maincalltyp&>(ship_at(ship, west, 5)));
    EXPECT_NEAR(rest(rider_at(east, 9)), 7.2 + 2, 2e-3);
    // The ship moved 6 m east stands on higher ground: 0.6 m higher, and so its deck.
    maincall(&static_cast<const maincalltyp&>(ship_at(ship, offset(padlat, padlon, 0, 6), 5)));
    EXPECT_NEAR(rest(rider_at(east, 9)), 7.8 + 2, 2e-3);
}

TEST_F(Carriers, PlanetSurfacesOnTheMeanSphereStayThereOverTheGround) {
    // Two pads on the Moon-like ground of `slope`, both 3 m up: one above the ground
    // under each vessel (the default), one on the mean sphere.
    sim.write("dravost\\Vesta\\manifest.qvres", "ground\r\nsphere\r\n");
    const std::string place = "base-lat = " + std::to_string(padlat * 180 / pi) + "\r\n";
    sim.write("dravost\\Vesta\\ground.cfg", place + "base-lon = " + std::to_string(padlon * 180 / pi) +
                                                "\r\npsa = -100\r\npea = 100\r\nSCALE = 10, 3, 10\r\n!pstr(block)\r\n");
    sim.write("dravost\\Vesta\\sphere.cfg", place + "base-lon = " + std::to_string(padlon * 180 / pi + 0.01) +
                                                "\r\n!sphere\r\npsa = -100\r\npea = 100\r\nSCALE = 10, 3, 10\r\n!pstr(block)\r\n");
    freshvesta();
    VSSetGround(slope);
    const location ground_pad = offset(padlat, padlon, 0, 0);
    const location sphere_pad{padlat, padlon + 0.01 * pi / 180};
    const double ground_there = slope("Vesta", sphere_pad.lon, sphere_pad.lat);
    ASSERT_GT(ground_there, 10);
    EXPECT_NEAR(VSGetAbsElvLoc("Vesta", 5, ground_pad.lat, ground_pad.lon), 3, 1e-3);
    // Asked at 5 m above the ground there, the pad 3 m above the sphere lies far below.
    EXPECT_NEAR(VSGetAbsElvLoc("Vesta", 5 - ground_there, sphere_pad.lat, sphere_pad.lon), 3 - ground_there, 6e-3);  // rounded to the accuracy step
    // Without the simulator's ground, both stand on the sphere, which is the ground.
    VSSetGround(nullptr);
    EXPECT_NEAR(VSGetAbsElvLoc("Vesta", 5, sphere_pad.lat, sphere_pad.lon), 3, 1e-3);
}

}  // namespace
