// Vector arithmetic, rotations, rounding, spherical conversion and the
// line/triangle test (see geometry.h).
#include "geometry.h"

#include <cmath>
#include <cstdint>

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
        "fmulp\n\t"            // t = x log2 e
        "fld %%st(0)\n\t"
        "frndint\n\t"          // n = round(t); st1 = t
        "fxch\n\t"
        "fsub %%st(1), %%st\n\t"  // f = t - n; st1 = n
        "f2xm1\n\t"
        "fld1\n\t"
        "faddp\n\t"            // 2^f
        "fscale\n\t"           // 2^f * 2^n
        "fstp %%st(1)"
        : "=t"(r)
        : "0"(x));
    return r;
}

double max2(double a, double b) { return a > b ? a : b; }
double min2(double a, double b) { return a < b ? a : b; }

double max3(double a, double b, double c) {
    double m = max2(a, b);
    return c > m ? c : m;
}

double min3(double a, double b, double c) {
    double m = min2(a, b);
    return c < m ? c : m;
}

double deg2rad(double d) { return d * static_cast<double>(qv_pi) / 180.0; }

double vlen(const vectyp& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

vectyp vnorm(const vectyp& v) {
    double l = vlen(v);
    if (!(l >= 0.0001)) return v;
    vectyp r = v;
    r.x = v.x / l;
    r.y = v.y / l;
    r.z = v.z / l;
    return r;
}

vectyp mkvec(double x, double y, double z) {
    vectyp v;
    v.x = x;
    v.y = y;
    v.z = z;
    return v;
}

vectyp vfrom3(const v3typ& t) { return mkvec(t.x, t.y, t.z); }

v3typ vto3(const vectyp& v) { return v3typ{v.x, v.y, v.z}; }

void vsplit(const vectyp& v, double& x, double& y, double& z) {
    x = v.x;
    y = v.y;
    z = v.z;
}

bool vequal(const vectyp& a, const vectyp& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

vectyp vcross(const vectyp& a, const vectyp& b) {
    return mkvec(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

double vdot(const vectyp& a, const vectyp& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

vectyp vscale(const vectyp& v, double s) { return mkvec(s * v.x, s * v.y, s * v.z); }
vectyp vadd(const vectyp& a, const vectyp& b) { return mkvec(a.x + b.x, a.y + b.y, a.z + b.z); }
vectyp vsub(const vectyp& a, const vectyp& b) { return mkvec(a.x - b.x, a.y - b.y, a.z - b.z); }

void roty(vectyp& v, double a) {
    long double c = x87_cos(a), s = x87_sin(a);
    long double x = v.x, z = v.z;
    v.x = static_cast<double>(x * c + z * s);
    v.z = static_cast<double>(-x * s + z * c);
}

void rotz(vectyp& v, double a) {
    long double c = x87_cos(a), s = x87_sin(a);
    long double x = v.x, y = v.y;
    v.x = static_cast<double>(x * c - y * s);
    v.y = static_cast<double>(x * s + y * c);
}

double steprecip(double step) { return 1.0 / step; }

double roundstep(double c, double k) {
    if (k == 0 || !std::isfinite(k)) return c;
    long double s = static_cast<long double>(c) * k;
    // Beyond +-2^63 the value has no 64-bit integer; NaN fails the test as well.
    if (!(std::fabs(s) < 9223372036854775808.0L)) return c;
    auto n = static_cast<int64_t>(std::nearbyint(s));  // ties to even in the default mode
    return static_cast<double>(n) / k;
}

void vround(vectyp& v, double step) {
    double k = steprecip(step);
    v.x = roundstep(v.x, k);
    v.y = roundstep(v.y, k);
    v.z = roundstep(v.z, k);
}

void tosph(vectyp& v, double r) {
    long double x = v.x, y = v.y, z = v.z;
    long double rho = std::sqrt(x * x + y * y);
    long double lat;
    if (rho == 0)
        lat = z > 0 ? qv_pi / 2 : (z < 0 ? -qv_pi / 2 : 0.0L);
    else
        lat = x87_atan(z / rho);
    long double lon;
    if (x == 0 && y == 0)
        lon = 0;  // on the polar axis
    else if (x == 0)
        lon = y > 0 ? qv_pi / 2 : -qv_pi / 2;
    else {
        lon = x87_atan(y / x);
        if (x < 0 && y > 0) lon += qv_pi;
        else if (x < 0 && y < 0) lon -= qv_pi;
        else if (x < 0) lon = qv_pi;  // on the negative x axis
    }
    long double alt = std::sqrt(x * x + y * y + z * z) - r;
    v.x = static_cast<double>(lat);
    v.y = static_cast<double>(lon);
    v.z = static_cast<double>(alt);
}

bool trihitpoint(const vectyp& c1, const vectyp& c2, const vectyp& c3, const vectyp& p,
                 const vectyp& q, double& h, double r, vectyp& hit) {
    h = 0;
    vectyp e1 = vsub(c2, c1);
    vectyp e2 = vsub(c3, c1);
    vectyp d = vsub(q, p);
    vectyp w = vsub(p, c1);
    double det = vdot(d, vcross(e1, e2));
    if (det == 0) return false;
    double u = vdot(d, vcross(w, e2)) / det;
    if (!(u > 0 && u < 1)) return false;
    double v = vdot(d, vcross(e1, w)) / det;
    if (!(v > 0 && v < 1)) return false;
    if (u + v > 1) return false;
    hit = vadd(vadd(c1, vscale(e1, u)), vscale(e2, v));
    h = vlen(hit) - r;
    return true;
}

bool trihit(const vectyp& c1, const vectyp& c2, const vectyp& c3, const vectyp& p, const vectyp& q,
            double& h, double r) {
    vectyp hit;
    return trihitpoint(c1, c2, c3, p, q, h, r, hit);
}
