// The stand-in's physics: vessels fall to where their lowest touchdown point
// meets the sphere, are lifted at once when their points are moved down, and roll
// along their heading.
#include <gtest/gtest.h>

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

}  // namespace
