// Vector arithmetic, rotations, rounding, spherical conversion and the
// line/triangle test (see geometry.h).
#include "geometry.h"

#include <cmath>
#include <cstdint>

#include "line_triangle.h"

namespace dravost {


double max3(double a, double b, double c) {
    double m = max2(a, b);
    return c > m ? c : m;
}

double min3(double a, double b, double c) {
    double m = min2(a, b);
    return c < m ? c : m;
}

double deg2rad(double d) { return d * static_cast<double>(qv_pi) / 180.0; }


// Lengths under 0.0001 come back unchanged rather than blowing up in the division; the negated
// test also passes a NaN length through unchanged.
vec3 vnorm(const vec3& v) {
    double l = vlen(v);
    if (!(l >= 0.0001)) return v;
    return vec3{v.x / l, v.y / l, v.z / l};
}








// Sine, cosine and both products stay in extended precision and are rounded to double once per
// coordinate. For a = pi/2, (1, y, 0) becomes about (0, y, -1).
void roty(vec3& v, double a) {
    long double c = x87_cos(a), s = x87_sin(a);
    long double x = v.x, z = v.z;
    v.x = static_cast<double>(x * c + z * s);
    v.z = static_cast<double>(-x * s + z * c);
}

// For a = pi/2, (1, 0, z) becomes about (0, 1, z).
void rotz(vec3& v, double a) {
    long double c = x87_cos(a), s = x87_sin(a);
    long double x = v.x, y = v.y;
    v.x = static_cast<double>(x * c - y * s);
    v.y = static_cast<double>(x * s + y * c);
}


void vround(vec3& v, double step) {
    // The reciprocal is formed once and shared by all three coordinates.
    double k = step_reciprocal(step);
    v.x = round_to_step(v.x, k);
    v.y = round_to_step(v.y, k);
    v.z = round_to_step(v.z, k);
}

// Latitude = arctan(z / rho), on the axis +-90 degrees (0 at the centre).
static long double latitude_ld(long double x, long double y, long double z) {
    long double rho = std::sqrt(x * x + y * y);
    // Without a horizontal distance z / rho cannot be formed, so the sign of z alone picks the
    // pole.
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
        // atan gives only -pi/2..pi/2, so negative x is moved a half turn. For (-1, 1), atan(-1) =
        // -pi/4 becomes 3pi/4.
        if (x < 0 && y > 0) lon += qv_pi;
        else if (x < 0 && y < 0) lon -= qv_pi;
        else if (x < 0) lon = qv_pi;  // on the negative x axis
    }
    // Distance from the centre less r, subtracted before rounding to double.
    long double alt = std::sqrt(x * x + y * y + z * z) - r;
    v.x = static_cast<double>(lat);
    v.y = static_cast<double>(lon);
    v.z = static_cast<double>(alt);
}

bool triangle_hit_point(const vec3& c1, const vec3& c2, const vec3& c3, const vec3& p, const vec3& q,
                        double& h, double r, vec3& hit) {
    // Zeroed first so a miss answers 0, as the header promises.
    h = 0;
    if (!line_crosses_triangle(prepare_line(p, q), c1, c2, c3, hit)) return false;
    h = vlen(hit) - r;
    return true;
}

bool triangle_hit(const vec3& c1, const vec3& c2, const vec3& c3, const vec3& p, const vec3& q, double& h,
                  double r) {
    vec3 hit;
    return triangle_hit_point(c1, c2, c3, p, q, h, r, hit);
}

}  // namespace dravost
