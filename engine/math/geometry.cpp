// Vector arithmetic, rotations, rounding and spherical conversion (see geometry.h).
#include "math/geometry.h"

#include <cmath>
#include <cstdint>

namespace dravost {

// Converts pi to double before multiplying, so the result can differ in the last bit from
// base_degrees_to_radians.
double degrees_to_radians(double d) { return d * static_cast<double>(qv_pi) / 180.0; }

// Here pi/180 and the product stay in long double and are rounded to double only once.
double base_degrees_to_radians(double d) { return static_cast<double>(d * (qv_pi / 180)); }

vec3 vnorm(const vec3& v) {
    double l = vlen(v);
    // A length below 0.0001, or NaN (the test fails), returns v unchanged instead of dividing.
    if (!(l >= 0.0001)) return v;
    return vec3{v.x / l, v.y / l, v.z / l};
}

void roty(vec3& v, double a) {
    // Rotates in long double and rounds each component once.
    long double c = x87_cos(a), s = x87_sin(a);
    long double x = v.x, z = v.z;
    v.x = static_cast<double>(x * c + z * s);
    v.z = static_cast<double>(-x * s + z * c);
}

void rotz(vec3& v, double a) {
    long double c = x87_cos(a), s = x87_sin(a);
    long double x = v.x, y = v.y;
    v.x = static_cast<double>(x * c - y * s);
    v.y = static_cast<double>(x * s + y * c);
}

void vround(vec3& v, double step) {
    // A step of 0 gives an infinite k, so round_to_step leaves every coordinate as it is.
    double k = step_reciprocal(step);
    v.x = round_to_step(v.x, k);
    v.y = round_to_step(v.y, k);
    v.z = round_to_step(v.z, k);
}

// Latitude = arctan(z / rho), on the axis +-90 degrees (0 at the centre).
static long double latitude_ld(long double x, long double y, long double z) {
    long double rho = std::sqrt(x * x + y * y);
    if (rho == 0) return z > 0 ? qv_pi / 2 : (z < 0 ? -qv_pi / 2 : 0.0L);
    return x87_atan(z / rho);
}

double latitude_of(const vec3& v) { return static_cast<double>(latitude_ld(v.x, v.y, v.z)); }

void to_spherical(vec3& v, double r) {
    long double x = v.x, y = v.y, z = v.z;
    long double lat = latitude_ld(x, y, z);
    long double lon;
    if (x == 0 && y == 0)
        lon = 0;  // on the polar axis
    else if (x == 0)
        lon = y > 0 ? qv_pi / 2 : -qv_pi / 2;
    else {
        lon = x87_atan(y / x);
        // Moves atan's answer into the correct half-plane: x = -1, y = 1 gives -pi/4 + pi = 3pi/4.
        if (x < 0 && y > 0) lon += qv_pi;
        else if (x < 0 && y < 0) lon -= qv_pi;
        else if (x < 0) lon = qv_pi;  // on the negative x axis
    }
    long double alt = std::sqrt(x * x + y * y + z * z) - r;
    // Overwrites v in place: x becomes latitude, y longitude, z altitude above radius r.
    v.x = static_cast<double>(lat);
    v.y = static_cast<double>(lon);
    v.z = static_cast<double>(alt);
}

}  // namespace dravost
