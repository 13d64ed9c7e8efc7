// The stand-in's physics: vessels fall to where their lowest touchdown point
// meets the sphere, are lifted at once when their points are moved down, and roll
// along their heading.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "physics.h"
#include "world.h"

namespace {

using namespace qvsim;

constexpr double pi = 3.14159265358979323846;

constexpr double radius = 1737400;

class Physics : public ::testing::Test {
  protected:
    void SetUp() override {
        qvhost::reset_world();
        qvhost::planet_record p{};
        std::strcpy(p.name, "Moon");
        p.radius = radius;
        p.gravity = 1.62;
        qvhost::add_planet(p);
    }
    int vessel(double alt, double points_y) {
        qvhost::vessel_record v{};
        std::strcpy(v.name, "V");
        v.cogelev = 2;
        v.size = 8;
        v.alt = alt;
        v.td[0] = VECTOR3{0, points_y, 8};
        v.td[1] = VECTOR3{-3.5, points_y, -3};
        v.td[2] = VECTOR3{3.5, points_y, -3};
        return qvhost::add_vessel(v);
    }
};

TEST_F(Physics, FallsUntilTheLowestPointMeetsTheSphere) {
    int i = vessel(40, -2);
    motion m;
    move_vessel(i, m, 0.1);
    EXPECT_FALSE(m.resting);
    EXPECT_LT(qvhost::vessel_at(i)->alt, 40);
    for (int k = 0; k < 1000 && !m.resting; ++k) move_vessel(i, m, 0.1);
    EXPECT_TRUE(m.resting);
    EXPECT_NEAR(qvhost::vessel_at(i)->alt, 2, 1e-6);
    EXPECT_EQ(m.fall_speed, 0);
}

TEST_F(Physics, PointsMovedDownLiftTheVesselAtOnce) {
    int i = vessel(2, -2);
    motion m;
    move_vessel(i, m, 0.1);
    ASSERT_NEAR(qvhost::vessel_at(i)->alt, 2, 1e-6);
    for (VECTOR3& p : qvhost::vessel_at(i)->td) p.y = -2.5;
    move_vessel(i, m, 0.1);
    EXPECT_NEAR(qvhost::vessel_at(i)->alt, 2.5, 1e-6);
    EXPECT_TRUE(m.resting);
}

TEST_F(Physics, LowestPointIsTakenAlongTheLocalVertical) {
    int i = vessel(10, -2);
    qvhost::vessel_at(i)->pitch = pi / 2;  // nose straight up: the points' z is their height
    EXPECT_NEAR(rest_altitude(i), 3, 1e-6);
    qvhost::vessel_at(i)->pitch = 0;
    qvhost::vessel_at(i)->bank = pi / 2;   // on its side: the points' x is their height
    EXPECT_NEAR(rest_altitude(i), 3.5, 1e-6);
}

TEST_F(Physics, RollsAlongItsHeading) {
    int i = vessel(2, -2);
    qvhost::vessel_at(i)->heading = pi / 2;  // east
    motion m;
    m.speed = 1;
    for (int k = 0; k < 10; ++k) move_vessel(i, m, 1);
    EXPECT_NEAR(qvhost::vessel_at(i)->lon * (radius + 2), 10, 1e-6);
    EXPECT_NEAR(qvhost::vessel_at(i)->lat, 0, 1e-12);
    EXPECT_NEAR(qvhost::vessel_at(i)->alt, 2, 1e-6);
}

// The ground holds each point where it lies under that point: on a level ground
// the vessel rests as high above it as over the sphere; on a slope, level as the
// stand-in keeps it, on its uphill point.
TEST_F(Physics, RestsEachPointOnTheGroundUnderIt) {
    int i = vessel(500, -2);
    qvhost::add_ground(qvhost::ground_shape{qvhost::ground_kind::level, 0, 300, 0, 0, 0});
    EXPECT_NEAR(rest_altitude(i), 302, 1e-6);
    motion m;
    for (int k = 0; k < 1000 && !m.resting; ++k) move_vessel(i, m, 0.1);
    EXPECT_NEAR(qvhost::vessel_at(i)->alt, 302, 1e-6);

    // A hill centred 100 m west, so that the ground falls to the east: the points
    // lie 3.5 m west and east of the origin (heading north) and 8 m north of it.
    const double height = 200, foot = 1000, west = 100;
    qvhost::add_ground(qvhost::ground_shape{qvhost::ground_kind::hill, 0, height, -west / radius, 0, foot});
    auto hill_at = [&](double east, double north) {
        const double d = std::hypot(east + west, north);
        return height * (1 + std::cos(pi * d / foot)) / 2;
    };
    const double uphill = std::max({hill_at(-3.5, -3), hill_at(3.5, -3), hill_at(0, 8)});
    ASSERT_GT(uphill, hill_at(0, 0) + 0.05);  // the slope is felt
    EXPECT_NEAR(rest_altitude(i), 300 + uphill + 2, 1e-3);
    move_vessel(i, m, 0.1);
    EXPECT_NEAR(qvhost::vessel_at(i)->alt, 300 + uphill + 2, 1e-3);  // lifted onto the risen ground
    EXPECT_TRUE(m.resting);
}

}  // namespace
