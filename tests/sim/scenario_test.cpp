// Reading scenario files: a full scenario, and faults named with their line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scenario.h"

namespace {

constexpr double pi = 3.14159265358979323846;

TEST(Scenario, ReadsEveryItem) {
    const char* text =
        "# a comment line\r\n"
        "planet Moon 1737400 1 2 3 1.62\r\n"
        "planet Mars 3389500 0 0 0   # gravity left out\n"
        "vessel Lander QVLander 2 8  90 -45 40  180 10 -20 3\n"
        "td 0 -5 8  -3.5 -5 -3  3.5 -5 -3\n"
        "vessel Probe none 1 4 0 0 10 0 0 0\n"
        "focus Probe\n"
        "camera 25\nsteps 300\ndt 0.05\nevery 30\n";
    scenario s;
    std::string error;
    ASSERT_TRUE(parsescenario(text, s, error)) << error;
    ASSERT_EQ(s.planets.size(), 2u);
    EXPECT_STREQ(s.planets[0].name, "Moon");
    EXPECT_EQ(s.planets[0].radius, 1737400);
    EXPECT_EQ(s.planets[0].gpos.z, 3);
    EXPECT_EQ(s.planets[0].gravity, 1.62);
    EXPECT_EQ(s.planets[1].gravity, 9.81);

    ASSERT_EQ(s.vessels.size(), 2u);
    const hostvessel& l = s.vessels[0].v;
    EXPECT_STREQ(l.name, "Lander");
    EXPECT_TRUE(l.hasclass);
    EXPECT_STREQ(l.classname, "QVLander");
    EXPECT_EQ(l.planet, 1);  // the planet declared last
    EXPECT_EQ(l.cogelev, 2);
    EXPECT_EQ(l.size, 8);
    EXPECT_DOUBLE_EQ(l.lon, pi / 2);
    EXPECT_DOUBLE_EQ(l.lat, -pi / 4);
    EXPECT_EQ(l.alt, 40);
    EXPECT_DOUBLE_EQ(l.heading, pi);
    EXPECT_DOUBLE_EQ(l.bank, -pi / 9);
    EXPECT_EQ(s.vessels[0].speed, 3);
    EXPECT_EQ(l.td[0].y, -5);
    EXPECT_EQ(l.td[2].x, 3.5);

    const hostvessel& p = s.vessels[1].v;
    EXPECT_FALSE(p.hasclass);
    EXPECT_EQ(p.td[0].y, -1);  // without a td line: the COG elevation below the origin
    EXPECT_EQ(s.vessels[1].speed, 0);
    EXPECT_EQ(s.focus, "Probe");
    EXPECT_EQ(s.camera, 25);
    EXPECT_EQ(s.steps, 300);
    EXPECT_EQ(s.dt, 0.05);
    EXPECT_EQ(s.every, 30);
}

struct badcase {
    const char* text;
    const char* error;
};

class ScenarioFault : public ::testing::TestWithParam<badcase> {};

TEST_P(ScenarioFault, IsReportedWithItsLine) {
    scenario s;
    std::string error;
    EXPECT_FALSE(parsescenario(GetParam().text, s, error));
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScenarioFault,
    ::testing::Values(badcase{"vessel A none 1 1 0 0 0 0 0 0\n", "line 1: a vessel needs a planet"},
                      badcase{"planet Moon 10 0 0 0\nvessel A none 1 1 0 0 zero 0 0 0\n", "line 2: vessel NAME"},
                      badcase{"planet Moon 10 0 0\n", "line 1: planet NAME"},
                      badcase{"planet Moon -10 0 0 0\n", "line 1: a planet's radius"},
                      badcase{"planet Moon 10 0 0 0\ntd 1 2 3 4 5 6 7 8 9\n", "line 2: td"},
                      badcase{"planet Moon 10 0 0 0\nvessel A none 1 1 0 0 0 0 0 0\ntd 1 2 3\n", "line 3: td"},
                      badcase{"planet Moon 10 0 0 0\nvessel A none 1 1 0 0 0 0 0 0\nsteps 2.5\n", "line 3: steps"},
                      badcase{"planet Moon 10 0 0 0\nvessel A none 1 1 0 0 0 0 0 0\ndt 0\n", "line 3: dt"},
                      badcase{"planet Moon 10 0 0 0\nvessel A none 1 1 0 0 0 0 0 0\nwind 5\n", "line 3: unknown item"},
                      badcase{"planet Moon 10 0 0 0\nvessel A none 1 1 0 0 0 0 0 0\nfocus B\n", "focus vessel \"B\""},
                      badcase{"planet Moon 10 0 0 0\n", "no vessel"}));

}  // namespace
