// The engine's small numeric library: the point record vec3 and its operations,
// rotations, rounding to the accuracy step and the planet-centred to spherical
// conversion (the line/triangle test is line_triangle.h).
// Free functions without state; none allocates.
#pragma once
#include <cmath>
#include <cstdint>

#include "math/x87_math.h"
#include "records.h"

namespace dravost {

// A point or vector inside the engine. In spherical form x is latitude, y
// longitude, z altitude.
struct vec3 {
    double x = 0, y = 0, z = 0;
};

inline double max2(double a, double b) { return a > b ? a : b; }
inline double min2(double a, double b) { return a < b ? a : b; }
double max3(double a, double b, double c);
double min3(double a, double b, double c);
// Degrees to radians. The two differ in their last bits, and each keeps the bits
// surfaces were always placed with: a turn (ROT) is d * pi / 180 in doubles, the
// product first; a base longitude or latitude is d * (pi / 180), the factor formed
// in extended precision and the result rounded once.
double degrees_to_radians(double d);
double base_degrees_to_radians(double d);

// The small vector operations, inline: they run for every patch a query tests.
inline vec3 mkvec(double x, double y, double z) { return vec3{x, y, z}; }
inline double vlen(const vec3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
vec3 vnorm(const vec3& v);
// Between the engine's points and the triples of the exchange records.
inline vec3 vfrom3(const v3typ& t) { return mkvec(t.x, t.y, t.z); }
inline v3typ vto3(const vec3& v) { return v3typ{v.x, v.y, v.z}; }
inline bool vequal(const vec3& a, const vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
inline vec3 vcross(const vec3& a, const vec3& b) {
    return mkvec(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
inline double vdot(const vec3& a, const vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline vec3 vscale(const vec3& v, double s) { return mkvec(s * v.x, s * v.y, s * v.z); }
inline vec3 vadd(const vec3& a, const vec3& b) { return mkvec(a.x + b.x, a.y + b.y, a.z + b.z); }
inline vec3 vsub(const vec3& a, const vec3& b) { return mkvec(a.x - b.x, a.y - b.y, a.z - b.z); }

// Right-handed turns about the y and z axes, in place.
void roty(vec3& v, double a);
void rotz(vec3& v, double a);

// One value rounded to whole multiples of a step, given as its reciprocal k:
// round(c * k) with ties to even, divided by k. A k that is 0 or not finite, or a
// scaled value outside the 64-bit integer range, leaves c as it is.
inline double round_to_step(double c, double k) {
    if (k == 0 || !std::isfinite(k)) return c;
    const long double s = static_cast<long double>(c) * k;
    // Beyond +-2^63 the value has no 64-bit integer; NaN fails the test as well.
    if (!(std::fabs(s) < 9223372036854775808.0L)) return c;
    // The whole number, ties to even, as a 64-bit integer would hold it (so a value
    // that rounds to zero is +0), without the round trip through an integer, which
    // costs two control-word loads: adding and taking away 1.5 * 2^63 leaves the
    // 64-bit mantissa no room for a fraction.
    constexpr long double shifter = 13835058055282163712.0L;  // 1.5 * 2^63
    const long double n = std::fabs(s) < 4611686018427387904.0L ? (s + shifter) - shifter : x87_round(s);
    return static_cast<double>(n) / k;
}
// The reciprocal of a step, as round_to_step takes it.
inline double step_reciprocal(double step) { return 1.0 / step; }
// Each coordinate rounded to the step (the acceps setting).
void vround(vec3& v, double step);

// Planet-centred point to (latitude, longitude, altitude above r), in place.
void to_spherical(vec3& v, double r);
// The latitude alone, the same bits as to_spherical gives.
double latitude_of(const vec3& v);

}  // namespace dravost
