// Reading scenario files: a full scenario, and faults named with their line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "scenario.h"

namespace {

using namespace qvsim;

// Angles in the file are written in degrees, while the parsed records hold radians, so the
// expectations are written as fractions of pi.
constexpr double pi = 3.14159265358979323846;

TEST(Scenario, ReadsEveryItem) {
    // The text mixes "\r\n" and "\n" line ends and puts a trailing '#' comment on a planet line,
    // so the parser must accept both. A vessel line reads NAME CLASS COG SIZE LON LAT ALT HEADING
    // PITCH BANK and then an optional speed.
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
    ASSERT_TRUE(parse_scenario(text, s, error)) << error;
    ASSERT_EQ(s.planets.size(), 2u);
    EXPECT_STREQ(s.planets[0].name, "Moon");
    EXPECT_EQ(s.planets[0].radius, 1737400);
    EXPECT_EQ(s.planets[0].gpos.z, 3);
    EXPECT_EQ(s.planets[0].gravity, 1.62);
    // The Mars line leaves out its gravity, and the parser fills in 9.81.
    EXPECT_EQ(s.planets[1].gravity, 9.81);

    ASSERT_EQ(s.vessels.size(), 2u);
    const qvhost::vessel_record& l = s.vessels[0].vessel;
    EXPECT_STREQ(l.name, "Lander");
    EXPECT_TRUE(l.has_class);
    EXPECT_STREQ(l.class_name, "QVLander");
    // A vessel belongs to the planet declared last before it: Mars, which is index 1.
    EXPECT_EQ(l.planet, 1);  // the planet declared last
    EXPECT_EQ(l.cogelev, 2);
    EXPECT_EQ(l.size, 8);
    // Degrees become radians here: 90 becomes pi/2, -45 becomes -pi/4, 180 becomes pi and -20
    // becomes -pi/9, while ALT stays in metres.
    EXPECT_DOUBLE_EQ(l.lon, pi / 2);
    EXPECT_DOUBLE_EQ(l.lat, -pi / 4);
    EXPECT_EQ(l.alt, 40);
    EXPECT_DOUBLE_EQ(l.heading, pi);
    EXPECT_DOUBLE_EQ(l.bank, -pi / 9);
    EXPECT_EQ(s.vessels[0].speed, 3);
    EXPECT_EQ(l.td[0].y, -5);
    EXPECT_EQ(l.td[2].x, 3.5);

    const qvhost::vessel_record& p = s.vessels[1].vessel;
    EXPECT_FALSE(p.has_class);
    // Probe's COG elevation is 1 and it has no td line, so all of its points get y = -1.
    EXPECT_EQ(p.td[0].y, -1);  // without a td line: the COG elevation below the origin
    EXPECT_EQ(s.vessels[1].speed, 0);
    EXPECT_EQ(s.focus, "Probe");
    EXPECT_EQ(s.camera, 25);
    EXPECT_EQ(s.steps, 300);
    EXPECT_EQ(s.dt, 0.05);
    EXPECT_EQ(s.every, 30);
    EXPECT_TRUE(s.ground.empty());
    // With no older-simulator line, the ground functions answer.
    EXPECT_EQ(s.ground_functions, qvhost::ground_functions::answering);
}

// Each ground line attaches to the planet named last before it. Level -120.5 goes to the Moon (0),
// and the hill and level 7 go to Mars (1). A bare older-simulator line switches the ground
// functions to absent.
TEST(Scenario, ReadsTheGroundOfThePlanetNamedLast) {
    const char* text =
        "planet Moon 1737400 0 0 0\n"
        "ground level -120.5\n"
        "planet Mars 3389500 0 0 0\n"
        "ground hill 10 -20 3000 450\n"
        "ground level 7\n"
        "vessel Rover none 1 4 0 0 10 0 0 0\n"
        "older-simulator\n";
    scenario s;
    std::string error;
    ASSERT_TRUE(parse_scenario(text, s, error)) << error;
    ASSERT_EQ(s.ground.size(), 3u);
    EXPECT_EQ(s.ground[0].kind, qvhost::ground_kind::level);
    EXPECT_EQ(s.ground[0].planet, 0);
    EXPECT_EQ(s.ground[0].height, -120.5);
    const qvhost::ground_shape& hill = s.ground[1];
    EXPECT_EQ(hill.kind, qvhost::ground_kind::hill);
    EXPECT_EQ(hill.planet, 1);
    // A hill line reads LON LAT RADIUS HEIGHT: 10 and -20 degrees become pi/18 and -pi/9, the
    // radius is 3000 and the height is 450.
    EXPECT_DOUBLE_EQ(hill.lon, pi / 18);
    EXPECT_DOUBLE_EQ(hill.lat, -pi / 9);
    EXPECT_EQ(hill.radius, 3000);
    EXPECT_EQ(hill.height, 450);
    EXPECT_EQ(s.ground[2].planet, 1);
    EXPECT_EQ(s.ground_functions, qvhost::ground_functions::absent);
}

// Path and speed lines may interleave. Each one is appended to its own vessel's list in file
// order, and a path line reads NAME STEP LON LAT ALT HEADING PITCH BANK.
TEST(Scenario, ReadsPathKeyframesAndSpeedChangesOfNamedVessels) {
    const char* text =
        "planet Moon 1737400 0 0 0 1.62\n"
        "vessel Ship QVCargo 4 30 0 0 4 0 0 0\n"
        "vessel Rover QVRover 1.5 6 0 -0.001 1.5 0 0 0 2\n"
        "path Ship 10  0 0 -  0 0 0\n"
        "speed Rover 25 0\n"
        "path Ship 40  0.5 -0.25 12.5  -90 5 -10\n"
        "speed Rover 30 -1.5\n";
    scenario s;
    std::string error;
    ASSERT_TRUE(parse_scenario(text, s, error)) << error;
    const std::vector<path_key>& path = s.vessels[0].path;
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path[0].step, 10);
    EXPECT_FALSE(path[0].has_alt);  // "-": rests on what is under it
    EXPECT_EQ(path[1].step, 40);
    // Unlike a vessel line, a path keyframe keeps its lon and lat as written.
    EXPECT_EQ(path[1].lon, 0.5);
    EXPECT_EQ(path[1].lat, -0.25);
    EXPECT_TRUE(path[1].has_alt);
    EXPECT_EQ(path[1].alt, 12.5);
    // Path angles stay in degrees here; the path code converts them when it interpolates a pose.
    EXPECT_EQ(path[1].heading, -90);  // degrees, as written
    EXPECT_EQ(path[1].pitch, 5);
    EXPECT_EQ(path[1].bank, -10);
    EXPECT_TRUE(s.vessels[0].speeds.empty());
    EXPECT_TRUE(s.vessels[1].path.empty());
    const std::vector<speed_change>& speeds = s.vessels[1].speeds;
    ASSERT_EQ(speeds.size(), 2u);
    EXPECT_EQ(speeds[0].step, 25);
    EXPECT_EQ(speeds[0].speed, 0);
    EXPECT_EQ(speeds[1].step, 30);
    EXPECT_EQ(speeds[1].speed, -1.5);
    // A speed change leaves the vessel line's starting speed untouched; speed_at picks the value
    // that applies at each step.
    EXPECT_EQ(s.vessels[1].speed, 2);  // the vessel line's, until step 25
}

// A faulty scenario text paired with a fragment that the error message must contain.
struct bad_case {
    const char* text;
    const char* error;
};

class ScenarioFault : public ::testing::TestWithParam<bad_case> {};

TEST_P(ScenarioFault, IsReportedWithItsLine) {
    scenario s;
    std::string error;
    EXPECT_FALSE(parse_scenario(GetParam().text, s, error));
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// These cases cover a vessel or ground line before any planet, a non-number or a wrong field
// count, and a td line with no vessel or with three numbers. They also cover steps that are not
// whole, a dt of 0, an unknown keyword, a focus on a vessel that does not exist (reported without
// a line number), a file with no vessel, a hill of radius 0 and older-simulator with an argument.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScenarioFault,
    ::testing::Values(bad_case{"vessel A none 1 1 0 0 0 0 0 0\n", "line 1: a vessel needs a planet"},
                      bad_case{"planet Moon 10 0 0 0\nvessel A none 1 1 0 0 zero 0 0 0\n", "line 2: vessel NAME"},
                      bad_case{"planet Moon 10 0 0\n", "line 1: planet NAME"},
                      bad_case{"planet Moon -10 0 0 0\n", "line 1: a planet's radius"},
                      bad_case{"planet Moon 10 0 0 0\ntd 1 2 3 4 5 6 7 8 9\n", "line 2: td"},
                      bad_case{"planet Moon 10 0 0 0\nvessel A none 1 1 0 0 0 0 0 0\ntd 1 2 3\n", "line 3: td"},
                      bad_case{"planet Moon 10 0 0 0\nvessel A none 1 1 0 0 0 0 0 0\nsteps 2.5\n", "line 3: steps"},
                      bad_case{"planet Moon 10 0 0 0\nvessel A none 1 1 0 0 0 0 0 0\ndt 0\n", "line 3: dt"},
                      bad_case{"planet Moon 10 0 0 0\nvessel A none 1 1 0 0 0 0 0 0\nwind 5\n", "line 3: unknown item"},
                      bad_case{"planet Moon 10 0 0 0\nvessel A none 1 1 0 0 0 0 0 0\nfocus B\n", "focus vessel \"B\""},
                      bad_case{"planet Moon 10 0 0 0\n", "no vessel"},
                      bad_case{"ground level 5\n", "line 1: the ground needs a planet"},
                      bad_case{"planet Moon 10 0 0 0\nground hill 0 0 100\n", "line 2: ground level HEIGHT"},
                      bad_case{"planet Moon 10 0 0 0\nground level 5 6\n", "line 2: ground level HEIGHT"},
                      bad_case{"planet Moon 10 0 0 0\nground slope 5\n", "line 2: ground level HEIGHT"},
                      bad_case{"planet Moon 10 0 0 0\nground hill 0 0 0 50\n", "line 2: a hill's radius"},
                      bad_case{"planet Moon 10 0 0 0\nolder-simulator yes\n", "line 2: older-simulator"}));

// Path and speed lines: their form, a vessel named before them, rising steps.
constexpr const char* one_vessel = "planet Moon 10 0 0 0\nvessel A none 1 1 0 0 0 0 0 0\n";

class MotionLineFault : public ::testing::TestWithParam<bad_case> {};

// The case text is streamed on failure, because several cases share the same expected fragment.
TEST_P(MotionLineFault, IsReportedWithItsLine) {
    scenario s;
    std::string error;
    EXPECT_FALSE(parse_scenario(std::string(one_vessel) + GetParam().text, s, error)) << GetParam().text;
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MotionLineFault,
    ::testing::Values(bad_case{"path B 0 0 0 - 0 0 0\n", "line 3: path: no vessel \"B\""},
                      bad_case{"path A 2.5 0 0 - 0 0 0\n", "line 3: path NAME STEP"},
                      bad_case{"path A -1 0 0 - 0 0 0\n", "line 3: path NAME STEP"},
                      bad_case{"path A 0 0 0 - 0 0\n", "line 3: path NAME STEP"},
                      bad_case{"path A 0 0 0 - 0 0 0 1\n", "line 3: path NAME STEP"},
                      bad_case{"path A 0 0 0 high 0 0 0\n", "line 3: path NAME STEP"},
                      bad_case{"path A 0 0 - 5 0 0 0\n", "line 3: path NAME STEP"},
                      bad_case{"path A 5 0 0 - 0 0 0\npath A 5 1 0 - 0 0 0\n", "line 4: path: a vessel's keyframes"},
                      bad_case{"path A 5 0 0 - 0 0 0\npath A 4 1 0 - 0 0 0\n", "line 4: path: a vessel's keyframes"},
                      bad_case{"speed A 3\n", "line 3: speed NAME STEP M/S"},
                      bad_case{"speed A 3 fast\n", "line 3: speed NAME STEP M/S"},
                      bad_case{"speed A 3 1 2\n", "line 3: speed NAME STEP M/S"},
                      bad_case{"speed B 3 1\n", "line 3: speed: no vessel \"B\""},
                      bad_case{"speed A 3 1\nspeed A 2 0\n", "line 4: speed: a vessel's changes"},
                      bad_case{"path C 0 0 0 - 0 0 0\nvessel C none 1 1 0 0 0 0 0 0\n",
                               "line 3: path: no vessel \"C\" before this line"}));

}  // namespace
