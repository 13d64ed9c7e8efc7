// The engine's point record vec3 and its small operations, rotations, degrees to
// radians and the planet-centred to spherical conversion: what the engine places
// surfaces with and what its tools read patch corners with. Free functions without
// state; none allocates. The rounding to the accuracy step is the engine's own
// (math/geometry.h).
#pragma once
#include <cmath>

#include "dravost/records.h"

namespace dravost {

// A point or vector. In spherical form x is latitude, y longitude, z altitude.
struct vec3 {
    double x = 0, y = 0, z = 0;
};

inline double max2(double a, double b) { return a > b ? a : b; }
inline double min2(double a, double b) { return a < b ? a : b; }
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

// Planet-centred point to (latitude, longitude, altitude above r), in place.
void to_spherical(vec3& v, double r);
// The latitude alone, the same bits as to_spherical gives.
double latitude_of(const vec3& v);

}  // namespace dravost
