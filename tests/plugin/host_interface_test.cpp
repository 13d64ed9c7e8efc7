// The stand-in's side of the simulator's interface where the plug-in meets the
// simulator's own behaviour: Date2Int's yymmdd reading of a compiler date, the
// object name copied like strncpy, the ground functions of newer simulators,
// found by their exported names, and the heading worked out from a vessel's frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <string>

#include "ground.h"
#include "optional_entries.h"
#include "world.h"

namespace {

struct datecase {
    const char* text;
    int value;
};

void PrintTo(const datecase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class DateToInt : public ::testing::TestWithParam<datecase> {};

TEST_P(DateToInt, ReadsMonthDayYearAsYymmdd) {
    std::string text = GetParam().text;
    EXPECT_EQ(Date2Int(text.data()), GetParam().value) << text;
}

INSTANTIATE_TEST_SUITE_P(Dates, DateToInt,
                         ::testing::Values(datecase{"Feb  6 2005", 50206}, datecase{"Dec 31 1999", 991231},
                                           datecase{"jAN  1 2010", 100101}, datecase{"Sep 15 2024", 240915},
                                           datecase{"Foo  1 2000", 0}, datecase{"", 0}));

TEST(ObjectName, IsCopiedLikeStrncpy) {
    qvhost::reset_world();
    qvhost::planet_record p{};
    std::strcpy(p.name, "Moon");
    qvhost::add_planet(p);
    qvhost::vessel_record v{};
    std::strcpy(v.name, "Lander");
    int i = qvhost::add_vessel(v);
    OBJHANDLE planet = oapiGetVesselInterface(qvhost::vessel_handle(i))->GetSurfaceRef();
    char name[8];
    std::memset(name, 'x', sizeof name);
    oapiGetObjectName(planet, name, 8);
    EXPECT_EQ(std::string(name, 8), std::string("Moon\0\0\0\0", 8));  // padded with zeros
    std::memset(name, 'x', sizeof name);
    oapiGetObjectName(planet, name, 3);
    EXPECT_EQ(std::string(name, 4), "Moox");  // cut, unterminated
    qvhost::reset_world();
}

// A planet of radius 1e6 m with a level at 100 m and two hills (one a hollow), and a
// vessel at 0 N 0 E.
class StandInGround : public ::testing::Test {
  protected:
    static constexpr double radius = 1e6;
    int vessel = -1;
    void SetUp() override {
        qvhost::reset_world();
        qvhost::planet_record p{};
        std::strcpy(p.name, "Moon");
        p.radius = radius;
        qvhost::add_planet(p);
        qvhost::add_planet(p);  // a second planet, without ground
        qvhost::add_ground(qvhost::ground_shape{qvhost::ground_kind::level, 0, 100, 0, 0, 0});
        qvhost::add_ground(qvhost::ground_shape{qvhost::ground_kind::hill, 0, 40, 0, 0, 2000});
        qvhost::add_ground(qvhost::ground_shape{qvhost::ground_kind::hill, 0, -30, 1000 / radius, 0, 1000});
        qvhost::vessel_record v{};
        std::strcpy(v.name, "Lander");
        v.alt = 250;
        vessel = qvhost::add_vessel(v);
    }
    void TearDown() override { qvhost::reset_world(); }
};

TEST_F(StandInGround, LevelsAndHillsAddUp) {
    struct place {
        double east;  // metres east of 0 N 0 E along the equator
        double elevation;
    };
    // The hill's top (the hollow's rim); halfway down it to the west (a cosine: half
    // its height); halfway down it to the east, at the hollow's bottom; the hill's
    // foot, on the hollow's other rim; beyond both.
    const place places[] = {{0, 140}, {-1000, 120}, {1000, 90}, {2000, 100}, {-5000, 100}};
    for (const place& p : places)
        EXPECT_NEAR(qvhost::ground_elevation(0, p.east / radius, 0), p.elevation, 1e-6) << p.east << " m east";
    EXPECT_NEAR(qvhost::ground_elevation(0, 0, 500 / radius), 100 + 40 * (1 + std::cos(3.14159265358979 / 4)) / 2,
                1e-6);  // a quarter of the way down to the north
    EXPECT_EQ(qvhost::ground_elevation(1, 0, 0), 0);  // no shapes: the mean sphere
    EXPECT_EQ(oapiSurfaceElevation(oapiGetVesselInterface(qvhost::vessel_handle(vessel))->GetSurfaceRef(), 0, 0),
              qvhost::ground_elevation(0, 0, 0));
}

TEST_F(StandInGround, AltitudeAboveTheMeanRadiusOrTheGround) {
    OBJHANDLE h = qvhost::vessel_handle(vessel);
    double alt = -1;
    ASSERT_TRUE(oapiGetAltitude(h, ALTMODE_MEANRAD, &alt));
    EXPECT_EQ(alt, 250);
    ASSERT_TRUE(oapiGetAltitude(h, ALTMODE_GROUND, &alt));
    EXPECT_NEAR(alt, 110, 1e-9);
    EXPECT_FALSE(oapiGetAltitude(nullptr, ALTMODE_GROUND, &alt));
    qvhost::set_ground_functions(qvhost::ground_functions::refusing);
    alt = -1;
    EXPECT_FALSE(oapiGetAltitude(h, ALTMODE_GROUND, &alt));
    EXPECT_EQ(alt, -1);  // untouched
}

TEST_F(StandInGround, FunctionsAreFoundByTheSimulatorsNamesUnlessItIsAnOlderOne) {
    // The names of the simulator's build of the same pointer size, written out.
    const char* altitude = sizeof(void*) == 8 ? "?oapiGetAltitude@@YAHPEAXW4AltitudeMode@@PEAN@Z"
                                              : "?oapiGetAltitude@@YAHPAXW4AltitudeMode@@PAN@Z";
    const char* elevation = sizeof(void*) == 8 ? "?oapiSurfaceElevation@@YANPEAXNN@Z" : "?oapiSurfaceElevation@@YANPAXNN@Z";
    EXPECT_EQ(qvhost::simulator_entry(altitude), reinterpret_cast<void*>(&oapiGetAltitude));
    EXPECT_EQ(qvhost::simulator_entry(elevation), reinterpret_cast<void*>(&oapiSurfaceElevation));
    EXPECT_EQ(qvhost::simulator_entry("oapiGetAltitude"), nullptr);
    EXPECT_EQ(qvhost::simulator_entry(sizeof(void*) == 8 ? "?oapiGetAltitude@@YAHPAXW4AltitudeMode@@PAN@Z"
                                                         : "?oapiGetAltitude@@YAHPEAXW4AltitudeMode@@PEAN@Z"),
              nullptr);  // the other build's name
    qvhost::set_ground_functions(qvhost::ground_functions::absent);
    EXPECT_EQ(qvhost::simulator_entry(altitude), nullptr);
    EXPECT_EQ(qvhost::simulator_entry(elevation), nullptr);
    qvhost::reset_world();
    EXPECT_NE(qvhost::simulator_entry(altitude), nullptr);  // a new world plays today's simulator
}

// oapiGetHeading answers from the vessel's frame as the simulator does: its forward
// axis in the local horizon, or, pointing straight up or down, its negative up axis.
struct headingcase {
    const char* what;
    double heading, pitch, bank;  // the attitude set, degrees
    double expected;              // degrees
};

void PrintTo(const headingcase& c, std::ostream* os) { *os << c.what; }

class HeadingFromFrame : public ::testing::TestWithParam<headingcase> {};

TEST_P(HeadingFromFrame, IsTheForwardAxisOverTheHorizon) {
    const double degree = 3.14159265358979323846 / 180;
    qvhost::reset_world();
    qvhost::planet_record p{};
    std::strcpy(p.name, "Moon");
    p.radius = 1737400;
    p.gpos = VECTOR3{1e8, -2e7, 3e6};
    qvhost::add_planet(p);
    qvhost::vessel_record v{};
    std::strcpy(v.name, "Lander");
    v.lon = 40 * degree;  // away from the equator and the prime meridian
    v.lat = -30 * degree;
    v.alt = 10;
    v.heading = GetParam().heading * degree;
    v.pitch = GetParam().pitch * degree;
    v.bank = GetParam().bank * degree;
    OBJHANDLE h = qvhost::vessel_handle(qvhost::add_vessel(v));
    double heading = -1;
    ASSERT_TRUE(oapiGetHeading(h, &heading));
    EXPECT_GE(heading, 0);
    EXPECT_LT(heading, 2 * 3.14159265358979323846);
    EXPECT_NEAR(heading / degree, GetParam().expected, 1e-6);
    EXPECT_FALSE(oapiGetHeading(nullptr, &heading));
    qvhost::reset_world();
}

INSTANTIATE_TEST_SUITE_P(
    Attitudes, HeadingFromFrame,
    ::testing::Values(headingcase{"level", 30, 0, 0, 30}, headingcase{"level, west of north", -10, 0, 0, 350},
                      headingcase{"banked", 30, 0, 25, 30}, headingcase{"pitched up", 30, 40, 0, 30},
                      headingcase{"upside down", 30, 0, 180, 30},
                      headingcase{"pitched over the top", 30, 150, 0, 210},
                      // Nose up, the bank turns the belly: the heading goes round with it.
                      headingcase{"vertical", 30, 90, 0, 30}, headingcase{"vertical with bank", 30, 90, 20, 10},
                      headingcase{"vertical with bank past north", 30, 90, 60, 330},
                      headingcase{"nose down with bank", 30, -90, 20, 230},
                      // Within 1e-4 of vertical the belly counts; further off, the nose.
                      headingcase{"a hair off vertical", 30, 89.999, 20, 10},
                      headingcase{"a tenth of a degree off vertical", 30, 89.9, 20, 30}));

}  // namespace
