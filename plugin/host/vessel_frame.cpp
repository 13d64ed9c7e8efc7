// Vessel frames (see vessel_frame.h).
#include "vessel_frame.h"

#include <math.h>

namespace {

VECTOR3 vec(double x, double y, double z) {
    VECTOR3 v;
    v.x = x;
    v.y = y;
    v.z = z;
    return v;
}

VECTOR3 comb(double a, const VECTOR3& u, double b, const VECTOR3& v) {
    return vec(a * u.x + b * v.x, a * u.y + b * v.y, a * u.z + b * v.z);
}

double dot(const VECTOR3& a, const VECTOR3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

vesselframe vessel_frame(const VECTOR3& centre, double radius, double lon, double lat, double alt, double heading,
                         double pitch, double bank) {
    // Local horizon at the place: up is the outward radial unit vector, and east and north span
    // the tangent plane; at lon 0, lat 0 up is (1,0,0), east (0,1,0) and north (0,0,1).
    double sl = sin(lon), cl = cos(lon), sp = sin(lat), cp = cos(lat);
    VECTOR3 up = vec(cp * cl, cp * sl, sp);
    VECTOR3 east = vec(-sl, cl, 0);
    VECTOR3 north = vec(-sp * cl, -sp * sl, cp);
    // Heading turns forward from north towards east; right is then east of it.
    VECTOR3 fwd = comb(cos(heading), north, sin(heading), east);
    VECTOR3 right = comb(cos(heading), east, -sin(heading), north);
    // Pitch raises the nose, bank lowers the right wing.
    VECTOR3 fwd1 = comb(cos(pitch), fwd, sin(pitch), up);
    // Up tilts back as the nose rises so that it stays perpendicular to fwd1; at pitch 90° fwd1
    // equals up and up1 equals minus the level forward.
    VECTOR3 up1 = comb(-sin(pitch), fwd, cos(pitch), up);
    VECTOR3 up2 = comb(cos(bank), up1, sin(bank), right);
    VECTOR3 right2 = comb(cos(bank), right, -sin(bank), up1);
    // The origin lies along the radial up, not the rotated one, so attitude never moves the
    // vessel's position.
    double r = radius + alt;
    vesselframe f;
    f.origin = vec(centre.x + r * up.x, centre.y + r * up.y, centre.z + r * up.z);
    f.right = right2;
    f.up = up2;
    f.forward = fwd1;
    return f;
}

double frame_heading(const vesselframe& f, double lon, double lat) {
    double sl = sin(lon), cl = cos(lon), sp = sin(lat), cp = cos(lat);
    VECTOR3 east = vec(-sl, cl, 0);
    VECTOR3 north = vec(-sp * cl, -sp * sl, cp);
    double e = dot(f.forward, east), n = dot(f.forward, north);
    // At pitch +90° and bank 0, up is minus the level forward, so negating it recovers the
    // original heading.
    if (fabs(e) <= 1e-4 && fabs(n) <= 1e-4) {
        e = -dot(f.up, east);
        n = -dot(f.up, north);
    }
    const double full = 2 * 3.14159265358979323846;
    double h = atan2(e, n);
    // atan2 answers in (-π, π]; adding a full turn maps that into [0, 2π), e.g. due west -π/2
    // becomes 3π/2.
    if (h < 0) h += full;
    // A hair below zero rounds up to a full turn; a zero of either sign reads 0.
    return h >= full ? 0 : h + 0.0;
}

// Right, up and forward are orthonormal as rotations of the orthonormal horizon, so
// frame_to_local's dot products invert this map.
VECTOR3 frame_to_global(const vesselframe& f, const VECTOR3& local) {
    return vec(f.origin.x + local.x * f.right.x + local.y * f.up.x + local.z * f.forward.x,
               f.origin.y + local.x * f.right.y + local.y * f.up.y + local.z * f.forward.y,
               f.origin.z + local.x * f.right.z + local.y * f.up.z + local.z * f.forward.z);
}

VECTOR3 frame_to_local(const vesselframe& f, const VECTOR3& global) {
    VECTOR3 d = vec(global.x - f.origin.x, global.y - f.origin.y, global.z - f.origin.z);
    return vec(dot(d, f.right), dot(d, f.up), dot(d, f.forward));
}
