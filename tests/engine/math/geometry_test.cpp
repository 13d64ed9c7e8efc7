// Geometry helpers: rounding to the accuracy step with its guards, the spherical
// conversion including the longitudes of the negative x axis and the polar axis,
// the turns' directions and the strict edges of the line/triangle test.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "math/geometry.h"
#include "math/line_triangle.h"
#include "surface_expect.h"

using namespace dravost;

namespace {

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

struct roundcase {
    const char* what;
    vec3 in;
    double step;
    vec3 out;
};

TEST(Vround, RoundsToTheStepWithTiesToEvenAndLeavesWhatItCannotRound) {
    const roundcase cases[] = {
        {"ties go to the even multiple", mkvec(0.125, 0.375, 1.3), 0.25, mkvec(0, 0.5, 1.25)},
        {"negative ties", mkvec(-2.5, -3.5, -0.015), 1, mkvec(-2, -4, -0.0)},
        {"default step", mkvec(1.234, -5.678, 99.996), 0.01, mkvec(1.23, -5.68, 100)},
        {"step 0", mkvec(1.234, -5.678, 3), 0, mkvec(1.234, -5.678, 3)},
        {"step not a number", mkvec(1.234, -5.678, 3), nan, mkvec(1.234, -5.678, 3)},
        {"infinite step", mkvec(1.234, -5.678, 3), inf, mkvec(1.234, -5.678, 3)},
        {"scaled value beyond 64 bits", mkvec(1e300, -1e17, 0.004), 0.01, mkvec(1e300, -1e17, 0)},
        {"infinite coordinate", mkvec(inf, -inf, 0.5), 0.25, mkvec(inf, -inf, 0.5)},
    };
    for (const roundcase& c : cases) {
        vec3 v = c.in;
        vround(v, c.step);
        EXPECT_EQ(v.x, c.out.x) << c.what;
        EXPECT_EQ(v.y, c.out.y) << c.what;
        EXPECT_EQ(v.z, c.out.z) << c.what;
        EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z)) << c.what;
    }
    // A value that rounds to zero is a plain zero, whatever its sign ("-0.00" must not
    // reach a display), and the largest scaled values still round.
    vec3 v = mkvec(-0.004, -0.5, 4611686018427387904.75);
    vround(v, 1);
    EXPECT_FALSE(std::signbit(v.x));
    EXPECT_FALSE(std::signbit(v.y));
    EXPECT_EQ(v.z, 4611686018427387904.0);
}

struct sphcase {
    vec3 in;
    double r;
    double lat, lon, alt;
};

TEST(Tosph, GivesLatitudeLongitudeAndAltitudeInEveryQuadrantAndOnTheAxes) {
    const double s2 = std::sqrt(2.0);
    const sphcase cases[] = {
        {mkvec(1, 1, 0), 0, 0, pi / 4, s2},
        {mkvec(-1, 1, 0), 0, 0, 3 * pi / 4, s2},
        {mkvec(-1, -1, 0), 0, 0, -3 * pi / 4, s2},
        {mkvec(1, -1, 0), 0, 0, -pi / 4, s2},
        {mkvec(0, 1, 0), 0, 0, pi / 2, 1},
        {mkvec(0, -1, 0), 0, 0, -pi / 2, 1},
        {mkvec(3, 0, 4), 1, std::atan(4.0 / 3.0), 0, 4},
        // Left open by the formulas: the negative x axis is longitude pi, whatever
        // the sign of the zero; the polar axis is longitude 0.
        {mkvec(-2, 0, 0), 0, 0, pi, 2},
        {mkvec(-2, -0.0, 1), 0, std::atan(0.5), pi, std::sqrt(5.0)},
        {mkvec(0, 0, 5), 2, pi / 2, 0, 3},
        {mkvec(0, 0, -5), 2, -pi / 2, 0, 3},
        {mkvec(0, 0, 0), 2, 0, 0, -2},
    };
    for (const sphcase& c : cases) {
        vec3 v = c.in;
        to_spherical(v, c.r);
        SCOPED_TRACE(testing::Message() << "(" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")");
        EXPECT_DOUBLE_EQ(v.x, c.lat);
        EXPECT_DOUBLE_EQ(v.y, c.lon);
        EXPECT_DOUBLE_EQ(v.z, c.alt);
    }
}

TEST(Rotations, TurnRightHandedAboutTheirAxes) {
    vec3 a = mkvec(1, 2, 3);
    rotz(a, pi / 2);  // x toward y
    EXPECT_NEAR(a.x, -2, 1e-15);
    EXPECT_NEAR(a.y, 1, 1e-15);
    EXPECT_EQ(a.z, 3);
    vec3 b = mkvec(1, 2, 3);
    roty(b, pi / 2);  // z toward x
    EXPECT_NEAR(b.x, 3, 1e-15);
    EXPECT_EQ(b.y, 2);
    EXPECT_NEAR(b.z, -1, 1e-15);
}

TEST(Vnorm, LeavesVectorsShorterThanATenThousandthAlone) {
    EXPECT_TRUE(vequal(vnorm(mkvec(0.00005, 0, 0)), mkvec(0.00005, 0, 0)));
    EXPECT_TRUE(vequal(vnorm(mkvec(0.0002, 0, 0)), mkvec(1, 0, 0)));
    vec3 n = vnorm(mkvec(3, 0, 4));
    EXPECT_DOUBLE_EQ(n.x, 0.6);
    EXPECT_DOUBLE_EQ(n.z, 0.8);
}

struct hitcase {
    const char* what;
    vec3 p, q;
    bool hit;
    double h;  // with r = 0
};

// The triangle is closed: a line through any edge or corner hits it (a mend: the
// first form of the test left out the edges c1-c2 and c1-c3 and the corner c1, so
// a vessel fell through where two triangles meet).
TEST(Trihit, HitsTheClosedTriangleAlongTheUnboundedLine) {
    const vec3 c1 = mkvec(1, 0, 0), c2 = mkvec(0, 1, 0), c3 = mkvec(0, 0, 1);
    const double third = std::sqrt(3.0) / 3;
    const hitcase cases[] = {
        {"through the inside", mkvec(2, 2, 2), mkvec(0, 0, 0), true, third},
        {"both points beyond the plane", mkvec(1, 1, 1), mkvec(2, 2, 2), true, third},
        {"midpoint of c2-c3", mkvec(1, 1.5, 1.5), mkvec(-1, -0.5, -0.5), true, std::sqrt(0.5)},
        {"midpoint of c1-c2 (mend)", mkvec(1.5, 1.5, 1), mkvec(-0.5, -0.5, -1), true, std::sqrt(0.5)},
        {"midpoint of c1-c3 (mend)", mkvec(1.5, 1, 1.5), mkvec(-0.5, -1, -0.5), true, std::sqrt(0.5)},
        {"corner c1 (mend)", mkvec(2, 1, 1), mkvec(0, -1, -1), true, 1},
        {"corner c3", mkvec(1, 1, 2), mkvec(-1, -1, 0), true, 1},
        {"outside", mkvec(3, 3, 3), mkvec(2, 3, 3), false, 0},
        {"beside the edge c2-c3", mkvec(1, 1.6, 1.6), mkvec(-1, -0.4, -0.4), false, 0},
        {"beside the corner c1", mkvec(2.0001, 1, 1), mkvec(0.0001, -1, -1), false, 0},
        {"parallel to the plane", mkvec(0, 0, 0), mkvec(1, -1, 0), false, 0},
    };
    for (const hitcase& c : cases) {
        double h = 99;
        EXPECT_EQ(triangle_hit(c1, c2, c3, c.p, c.q, h, 0), c.hit) << c.what;
        EXPECT_NEAR(h, c.h, 1e-15) << c.what;
    }
    double h = 0;
    ASSERT_TRUE(triangle_hit(c1, c2, c3, mkvec(2, 2, 2), mkvec(0, 0, 0), h, 0.5));
    EXPECT_NEAR(h, third - 0.5, 1e-15);
}

// The triangle test's edge values have the sign of their exact value, also where the
// two products round to the same double, and are exactly opposite with the corners
// swapped: what makes a shared edge decide alike in both of its triangles.
TEST(EdgeFunction, HasTheExactSignAndIsAntisymmetric) {
    const double e = std::ldexp(1.0, -52);
    // (1 + e)(1 + e) = 1 + 2e + e^2 rounds to 1 + 2e, which (1 + 2e) * 1 is exactly.
    EXPECT_GT(edge_function(1 + e, 1 + 2 * e, 1, 1 + e), 0);
    EXPECT_LT(edge_function(1 + 2 * e, 1 + e, 1 + e, 1), 0);
    EXPECT_EQ(edge_function(3, 2, 6, 4), 0);
    std::mt19937_64 rng(4);
    std::uniform_real_distribution<double> unit(-1e7, 1e7);
    for (int k = 0; k < 10000; ++k) {
        const double a = unit(rng), b = unit(rng), c = unit(rng), d = unit(rng);
        EXPECT_EQ(edge_function(a, b, c, d), -edge_function(c, d, a, b));
    }
}

}  // namespace
