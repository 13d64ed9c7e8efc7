// Scripted motion: a vessel's pose between its path's keyframes, its speed
// changes, and both in the stand-in's world update (against the sphere alone).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "path.h"
#include "scenario.h"
#include "world.h"
#include "world_update.h"

namespace {

using namespace qvsim;

constexpr double degree = 3.14159265358979323846 / 180;

path_key key(int step, double lon, double lat, double heading, double pitch = 0, double bank = 0) {
    path_key k;
    k.step = step;
    k.lon = lon;
    k.lat = lat;
    k.heading = heading;
    k.pitch = pitch;
    k.bank = bank;
    return k;
}

path_key key_at(int step, double alt) {
    path_key k = key(step, 0, 0, 0);
    k.has_alt = true;
    k.alt = alt;
    return k;
}

TEST(Path, InterpolatesBetweenKeyframesTheHeadingTheShortWay) {
    const std::vector<path_key> path = {key(10, 0, 0, 350), key(30, 1, -2, 30, 10, -20), key_at(40, 100),
                                        key_at(50, 200)};
    path_pose p;
    EXPECT_FALSE(pose_on_path(path, 9, p));   // before the first keyframe: the physics'
    EXPECT_FALSE(pose_on_path(path, 51, p));  // after the last
    ASSERT_TRUE(pose_on_path(path, 10, p));
    EXPECT_NEAR(p.heading, 350 * degree, 1e-12);
    ASSERT_TRUE(pose_on_path(path, 20, p));  // halfway from 350 to 30 through north
    EXPECT_NEAR(p.lon, 0.5 * degree, 1e-12);
    EXPECT_NEAR(p.lat, -1 * degree, 1e-12);
    EXPECT_NEAR(p.heading, 10 * degree, 1e-12);
    EXPECT_NEAR(p.pitch, 5 * degree, 1e-12);
    EXPECT_NEAR(p.bank, -10 * degree, 1e-12);
    EXPECT_FALSE(p.has_alt);
    ASSERT_TRUE(pose_on_path(path, 35, p));  // one end without an altitude: none
    EXPECT_FALSE(p.has_alt);
    EXPECT_NEAR(p.heading, 15 * degree, 1e-12);  // 30 to 0 the short way
    ASSERT_TRUE(pose_on_path(path, 40, p));
    EXPECT_TRUE(p.has_alt);
    EXPECT_EQ(p.alt, 100);
    ASSERT_TRUE(pose_on_path(path, 45, p));
    EXPECT_TRUE(p.has_alt);
    EXPECT_NEAR(p.alt, 150, 1e-9);
}

TEST(Path, HalfATurnGoesWithTheHeadingRising) {
    path_pose p;
    ASSERT_TRUE(pose_on_path({key(0, 0, 0, 0), key(4, 0, 0, 180)}, 1, p));
    EXPECT_NEAR(p.heading, 45 * degree, 1e-12);
    ASSERT_TRUE(pose_on_path({key(0, 0, 0, 180), key(4, 0, 0, 0)}, 1, p));
    EXPECT_NEAR(p.heading, 225 * degree, 1e-12);
    ASSERT_TRUE(pose_on_path({key(0, 0, 0, 10), key(4, 0, 0, 300)}, 2, p));  // 70 back through north
    EXPECT_NEAR(p.heading, 335 * degree, 1e-12);
}

TEST(Path, SpeedIsTheLastChangeByThen) {
    scenario_vessel v{};
    v.speed = 2;
    v.speeds = {speed_change{5, 0}, speed_change{8, -1}};
    const double expected[][2] = {{0, 2}, {4, 2}, {5, 0}, {7, 0}, {8, -1}, {100, -1}};
    for (const auto& e : expected) EXPECT_EQ(speed_at(v, static_cast<int>(e[0])), e[1]) << "step " << e[0];
}

// A ship on the sphere turned in place by its path (resting, its speed not moving
// it), rolling off at its speed once the path ends; a rover that stops; a balloon
// whose path gives altitudes, then falls.
TEST(WorldUpdate, PathsSetThePoseAndSpeedChangesStopAVessel) {
    const char* text =
        "planet Moon 1737400 0 0 0 1.62\n"
        "vessel Ship none 4 30  0 0 4  0 0 0  3\n"
        "path Ship 1  0 0 -  0 0 0\n"
        "path Ship 5  0 0 -  90 0 0\n"
        "vessel Rover none 1.5 6  0 0.01 1.5  90 0 0  2\n"
        "speed Rover 4 0\n"
        "vessel Balloon none 1 2  0 -0.01 500  0 0 0\n"
        "path Balloon 0  0 -0.01 50  0 0 0\n"
        "path Balloon 10  0 -0.01 100  0 0 0\n";
    scenario s;
    std::string error;
    ASSERT_TRUE(parse_scenario(text, s, error)) << error;
    std::vector<motion> motions;
    build_world(s, motions);
    const qvhost::vessel_record& ship = *qvhost::vessel_at(0);
    const qvhost::vessel_record& rover = *qvhost::vessel_at(1);
    const qvhost::vessel_record& balloon = *qvhost::vessel_at(2);
    EXPECT_EQ(balloon.alt, 50);  // its path starts with the world
    const double r = 1737400 + 1.5;
    for (int step = 1; step <= 12; ++step) {
        update_world(s, step, 1, motions);
        if (step == 3) {
            EXPECT_NEAR(ship.heading, 45 * degree, 1e-12);
            EXPECT_EQ(ship.lat, 0);
            EXPECT_EQ(ship.lon, 0);  // its speed does not move it while on its path
            EXPECT_EQ(ship.alt, 4);  // resting on the sphere under it
            EXPECT_TRUE(motions[0].scripted);
            EXPECT_NEAR(rover.lon * r * std::cos(rover.lat), 6, 1e-6);  // 3 steps of 2 m east
            EXPECT_NEAR(balloon.alt, 65, 1e-9);
        }
    }
    EXPECT_FALSE(motions[0].scripted);
    EXPECT_NEAR(ship.lon * (1737400 + 4), 7 * 3, 1e-6);  // rolled east from step 6 on
    EXPECT_NEAR(ship.alt, 4, 1e-6);
    EXPECT_NEAR(rover.lon * r * std::cos(rover.lat), 6, 1e-6);  // stopped from step 4 on
    EXPECT_TRUE(motions[1].resting);
    EXPECT_LT(balloon.alt, 100);  // falls once its path has ended
    EXPECT_FALSE(motions[2].resting);
    qvhost::reset_world();
}

}  // namespace
