// Transcendental functions on the x87 unit in extended precision. They give the
// same bits on both targets, where the C libraries' functions may differ in the
// last place; the number syntax and the placing of surfaces depend on that.
#pragma once

namespace dravost {

// pi with the x87's 64-bit mantissa (the value fldpi loads).
constexpr long double qv_pi = 3.14159265358979323846264338327950288L;

long double x87_sin(long double x);
long double x87_cos(long double x);
long double x87_atan(long double x);
long double x87_ln(long double x);
long double x87_exp(long double x);
// The nearest whole number in the x87's rounding mode (to nearest, ties to even,
// as every export sets it).
inline long double x87_round(long double x) {
    long double r;
    __asm__("frndint" : "=t"(r) : "0"(x));
    return r;
}

}  // namespace dravost
