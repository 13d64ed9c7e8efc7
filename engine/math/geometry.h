// The engine's small numeric library: the point record and its operations (public,
// dravost/geometry.h), and inside the engine the rounding to the accuracy step and
// three-way bounds (the line/triangle test is line_triangle.h).
// Free functions without state; none allocates.
#pragma once
#include <cmath>
#include <cstdint>

#include "dravost/geometry.h"
#include "math/x87_math.h"

namespace dravost {

// Inline: every patch box takes six of them.
inline double max3(double a, double b, double c) {
    const double m = max2(a, b);
    return c > m ? c : m;
}
inline double min3(double a, double b, double c) {
    const double m = min2(a, b);
    return c < m ? c : m;
}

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

}  // namespace dravost
