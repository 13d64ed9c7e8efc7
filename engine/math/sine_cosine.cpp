// Sine and cosine (see sine_cosine.h): the angle reduced by a multiple of pi/2
// (pi/2 in three parts, so that the reduction is exact to well beyond a double),
// then minimax polynomials on [-pi/4, pi/4] with the reduction's tail carried in.
// The coefficients are those of the classic freely distributable math libraries.
#include "math/sine_cosine.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "math/x87_math.h"

namespace dravost {

namespace {

constexpr double two_over_pi = 6.36619772367581382433e-01;
constexpr double pio2_1 = 1.57079632673412561417e+00;   // the first 33 bits of pi/2
constexpr double pio2_1t = 6.07710050650619224932e-11;  // pi/2 - pio2_1
constexpr double pio2_2 = 6.07710050630396597660e-11;   // the next 33 bits
constexpr double pio2_2t = 2.02226624879595063154e-21;
constexpr double pio2_3 = 2.02226624871116645580e-21;   // and the next
constexpr double pio2_3t = 8.47842766036889956997e-32;

constexpr double s1 = -1.66666666666666324348e-01, s2 = 8.33333333332248946124e-03,
                 s3 = -1.98412698298579493134e-04, s4 = 2.75573137070700676789e-06,
                 s5 = -2.50507602534068634195e-08, s6 = 1.58969099521155010221e-10;
constexpr double c1 = 4.16666666666666019037e-02, c2 = -1.38888888888741095749e-03,
                 c3 = 2.48015872894767294178e-05, c4 = -2.75573143513906633035e-07,
                 c5 = 2.08757232129817482790e-09, c6 = -1.13596475577881948265e-11;

// sin(x + y) for |x + y| <= pi/4, y the tail of the reduced angle.
inline double kernel_sin(double x, double y) {
    const double z = x * x, v = z * x;
    const double r = s2 + z * (s3 + z * (s4 + z * (s5 + z * s6)));
    return x - ((z * (0.5 * y - v * r) - y) - v * s1);
}

// cos(x + y) for |x + y| <= pi/4.
inline double kernel_cos(double x, double y) {
    const double z = x * x;
    const double r = z * (c1 + z * (c2 + z * (c3 + z * (c4 + z * (c5 + z * c6)))));
    const double hz = 0.5 * z, w = 1.0 - hz;
    return w + (((1.0 - w) - hz) + (z * r - x * y));
}

// The biased exponent bits of a double (0 for zero).
int exponent_bits(double v) {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return static_cast<int>((b >> 52) & 0x7ff);
}

// x - n pi/2 as a head and a tail, n the nearest whole number to x / (pi/2); each
// round takes 33 more bits of pi/2 while the last one cancelled too many.
int reduce(double x, double& head, double& tail) {
    // The nearest whole number, ties to even, by the sum that pushes the fraction out.
    constexpr double shifter = 6755399441055744.0;  // 1.5 * 2^52
    const double fn = (x * two_over_pi + shifter) - shifter;
    const int n = static_cast<int>(fn);
    double r = x - fn * pio2_1, w = fn * pio2_1t;
    head = r - w;
    const int ex = exponent_bits(x);
    if (ex - exponent_bits(head) > 16) {
        double t = r;
        w = fn * pio2_2;
        r = t - w;
        w = fn * pio2_2t - ((t - r) - w);
        head = r - w;
        if (ex - exponent_bits(head) > 49) {
            t = r;
            w = fn * pio2_3;
            r = t - w;
            w = fn * pio2_3t - ((t - r) - w);
            head = r - w;
        }
    }
    tail = (r - head) - w;
    return n;
}

}  // namespace

void sine_cosine(double x, double& sine, double& cosine) {
    const double ax = std::fabs(x);
    if (!(ax < 1e5)) {
        // Beyond the reduction's reach (and not a number): the x87's functions.
        sine = static_cast<double>(x87_sin(x));
        cosine = static_cast<double>(x87_cos(x));
        return;
    }
    if (ax <= 0.785398163397448279) {  // pi/4: no reduction
        sine = ax < 1e-8 ? x : kernel_sin(x, 0);
        cosine = kernel_cos(x, 0);
        return;
    }
    double head, tail;
    const int n = reduce(x, head, tail);
    const double s = kernel_sin(head, tail), c = kernel_cos(head, tail);
    switch (n & 3) {
    case 0: sine = s, cosine = c; break;
    case 1: sine = c, cosine = -s; break;
    case 2: sine = -s, cosine = -c; break;
    default: sine = -c, cosine = s; break;
    }
}

}  // namespace dravost
