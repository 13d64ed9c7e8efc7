// x87 transcendental functions (see x87_math.h).
#include "math/x87_math.h"

#include <cmath>

namespace dravost {

long double x87_sin(long double x) {
    if (!(std::fabs(x) < 1e18L)) return std::sin(x);  // beyond fsin's reduction range
    long double r;
    __asm__("fsin" : "=t"(r) : "0"(x));
    return r;
}

long double x87_cos(long double x) {
    if (!(std::fabs(x) < 1e18L)) return std::cos(x);
    long double r;
    __asm__("fcos" : "=t"(r) : "0"(x));
    return r;
}

long double x87_atan(long double x) {
    long double r;
    __asm__("fld1\n\tfpatan" : "=t"(r) : "0"(x));
    return r;
}

long double x87_ln(long double x) {
    long double r;
    __asm__("fldln2\n\tfxch\n\tfyl2x" : "=t"(r) : "0"(x));
    return r;
}

// e^x as 2^(x log2 e): the whole part by fscale, the rest by f2xm1.
long double x87_exp(long double x) {
    if (std::isnan(x)) return x;
    if (std::isinf(x)) return x > 0 ? x : 0.0L;
    long double r;
    __asm__(
        "fldl2e\n\t"
        "fmulp\n\t"               // t = x log2 e
        "fld %%st(0)\n\t"
        "frndint\n\t"             // n = round(t); st1 = t
        "fxch\n\t"
        "fsub %%st(1), %%st\n\t"  // f = t - n; st1 = n
        "f2xm1\n\t"
        "fld1\n\t"
        "faddp\n\t"               // 2^f
        "fscale\n\t"              // 2^f * 2^n
        "fstp %%st(1)"
        : "=t"(r)
        : "0"(x));
    return r;
}

}  // namespace dravost
