// Surface patches (see patches.h). All trigonometry of the surfaces happens here,
// once per triangle while a planet is loaded, through the x87 helpers so that both
// targets place every corner alike.
#include "load/patches.h"

#include <cmath>
#include <iterator>

#include "math/line_triangle.h"
#include "math/sine_cosine.h"

namespace dravost {

namespace {

// A corner whose coordinates are numbers and whose distance from the centre is one
// too: beyond about 1.3e154 m that distance overflows, and a crossing of the triangle
// would have an infinite height.
bool finite3(const vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(vlen(v));
}

// The latitude of the highest or lowest point of an edge's radial image (a
// great-circle arc), where that point lies between the edge's ends: above a pole
// an edge bulges well past the latitude of both its ends. False when the
// extremum lies at an end.
// A first look at the same question in doubles: true when the extremum surely lies
// at an end. The stationary point's parameter is num / den; it lies inside the edge
// only when -num and den - num have opposite signs. Worked out in doubles, each of
// num and den is within a few roundings of its magnitude of what the extended
// precision gives; a margin of 64 roundings of that magnitude on either value (and
// more than any number so small that it has lost digits) makes "both of one sign"
// certain for the extended values too; anything closer, or not a number, is left
// to them.
bool extremum_surely_at_an_end(const vec3& a, const vec3& b) {
    const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    const double pd = a.x * dx + a.y * dy + a.z * dz, pp = a.x * a.x + a.y * a.y + a.z * a.z,
                 dd = dx * dx + dy * dy + dz * dz;
    const double apd = std::fabs(a.x * dx) + std::fabs(a.y * dy) + std::fabs(a.z * dz);
    const double num = a.z * pd - dz * pp, den = dz * pd - a.z * dd;
    constexpr double roundings = 64 * 1.1102230246251565e-16;  // 64 times 2^-53
    constexpr double underflow = 1e-290;  // below this, roundings are not relative
    const double num_margin = roundings * (std::fabs(a.z) * apd + std::fabs(dz) * pp) + underflow;
    const double den_margin = roundings * (std::fabs(dz) * apd + std::fabs(a.z) * dd) + underflow;
    const double start = -num, end = den - num, end_margin = num_margin + den_margin;
    if (!std::isfinite(end_margin) || !std::isfinite(start) || !std::isfinite(end)) return false;
    return (start > num_margin && end > end_margin) || (start < -num_margin && end < -end_margin);
}

}  // namespace

bool arc_extremum_latitude_plain(const vec3& a, const vec3& b, double& lat) {
    const long double px = a.x, py = a.y, pz = a.z;
    const long double dx = static_cast<long double>(b.x) - a.x, dy = static_cast<long double>(b.y) - a.y,
                      dz = static_cast<long double>(b.z) - a.z;
    const long double pd = px * dx + py * dy + pz * dz, pp = px * px + py * py + pz * pz,
                      dd = dx * dx + dy * dy + dz * dz;
    // z/|P + sD| is stationary where dz |X|^2 = Xz (X . D): one s on the line.
    const long double den = dz * pd - pz * dd;
    if (den == 0) return false;
    const long double num = pz * pd - dz * pp;
    // Whether num / den lies strictly between 0 and 1, asked without the division:
    // most edges have their extremum at an end, and the division is then not made.
    if (den > 0 ? !(num > 0 && num < den) : !(num < 0 && num > den)) return false;
    const long double t = num / den;
    if (!(t > 0 && t < 1)) return false;
    lat = latitude_of(mkvec(static_cast<double>(px + t * dx), static_cast<double>(py + t * dy),
                            static_cast<double>(pz + t * dz)));
    return true;
}

bool arc_extremum_latitude(const vec3& a, const vec3& b, double& lat) {
    if (extremum_surely_at_an_end(a, b)) return false;
    return arc_extremum_latitude_plain(a, b, lat);
}

namespace {

// Whether the polar axis can cross the triangle at all: not when its corners lie on
// one side of the x = 0 or the y = 0 plane (the axis lies in both).
bool may_hold_polar_axis(const vec3& a, const vec3& b, const vec3& c) {
    auto one_side = [](double u, double v, double w) { return (u > 0 && v > 0 && w > 0) || (u < 0 && v < 0 && w < 0); };
    return !one_side(a.x, b.x, c.x) && !one_side(a.y, b.y, c.y);
}

// Rounding slack of the box: a location whose line crosses the triangle right on
// its rim may come out of the number formulas a few ulps beyond the corners'
// bounds. In longitude the slack grows toward the poles, where a rounding error in
// position is a larger angle.
constexpr double box_slack = 1e-12;  // radians

// At least 1 / cos(lat) for a latitude of at most `lat` (up to 1e6 near the poles):
// the secant at the next tenth of a radian, and above 1.5 at the next of a few
// latitudes closer to the pole.
double secant_bound(double lat) {
    static const double steps[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5,
                                   1.55, 1.565, 1.569, 1.5705, 1.5707, 1.57078};
    static double secants[std::size(steps)] = {};
    static bool made = [] {
        for (size_t k = 0; k < std::size(steps); ++k) {
            double sine, cosine;
            sine_cosine(steps[k], sine, cosine);
            secants[k] = 1 / cosine;
        }
        return true;
    }();
    (void)made;
    for (size_t k = 0; k < std::size(steps); ++k)
        if (lat <= steps[k]) return secants[k];
    return 1e6;
}

// The box of the triangle: every location whose radial line crosses the closed
// triangle lies inside it. The corners give it, widened by the arcs of the edges
// where they bulge past their ends. A triangle whose corners lie more than half a
// turn apart in longitude straddles +-180 degrees and gets every longitude; one
// that holds a pole, on its edges and corners too, gets the latitude up to that
// pole and every longitude.
patch_box box_from(const vec3& a, const vec3& b, const vec3& c, const vec3 s[3], double r) {
    const vec3* corners[3] = {&a, &b, &c};
    patch_box p;
    p.minlat = min3(s[0].x, s[1].x, s[2].x);
    p.minlon = min3(s[0].y, s[1].y, s[2].y);
    p.minalt = min3(s[0].z, s[1].z, s[2].z) - r;
    p.maxlat = max3(s[0].x, s[1].x, s[2].x);
    p.maxlon = max3(s[0].y, s[1].y, s[2].y);
    p.maxalt = max3(s[0].z, s[1].z, s[2].z) + r;
    for (int k = 0; k < 3; ++k) {
        double lat = 0;
        if (!arc_extremum_latitude(*corners[k], *corners[(k + 1) % 3], lat)) continue;
        p.minlat = min2(p.minlat, lat);
        p.maxlat = max2(p.maxlat, lat);
    }

    const double pi = static_cast<double>(qv_pi), half_pi = static_cast<double>(qv_pi / 2);
    const double lon_slack = box_slack * secant_bound(max2(std::fabs(p.minlat), std::fabs(p.maxlat)));
    p.minlat = max2(p.minlat - box_slack, -half_pi);
    p.maxlat = min2(p.maxlat + box_slack, half_pi);
    p.minlon = max2(p.minlon - lon_slack, -pi);
    p.maxlon = min2(p.maxlon + lon_slack, pi);

    bool allaround = static_cast<long double>(p.maxlon) - p.minlon > qv_pi;
    double h = 0;
    vec3 hit;
    if (may_hold_polar_axis(a, b, c) && triangle_hit_point(a, b, c, mkvec(0, 0, 0), mkvec(0, 0, 1), h, r, hit)) {
        if (hit.z > 0) {
            p.maxlat = half_pi;
            allaround = true;
        } else if (hit.z < 0) {
            p.minlat = -half_pi;
            allaround = true;
        }
    }
    if (allaround) {
        p.minlon = -pi;
        p.maxlon = pi;
    }
    return p;
}

// The surface's bounds take in the patch's box.
void fold_box(surface_record& s, const patch_box& p) {
    s.minlat = min2(s.minlat, p.minlat);
    s.minlon = min2(s.minlon, p.minlon);
    s.minalt = min2(s.minalt, p.minalt);
    s.maxlat = max2(s.maxlat, p.maxlat);
    s.maxlon = max2(s.maxlon, p.maxlon);
    s.maxalt = max2(s.maxalt, p.maxalt);
}

}  // namespace

placement_values planet_mode_values(placement_values pl, double radius) {
    pl.palt = pl.baselon = pl.baselat = pl.xoff = pl.yoff = pl.rot = 0;
    pl.psa = -radius;
    pl.pea = radius;
    pl.scalex = pl.scaley = pl.scalez = radius;
    return pl;
}

corner_placement prepare_placement(const placement_values& values, double radius) {
    corner_placement p;
    p.values = values;
    p.radius = radius;
    p.rot_cos = x87_cos(values.rot);
    p.rot_sin = x87_sin(values.rot);
    const auto tilt = static_cast<double>(qv_pi / 2 - static_cast<long double>(values.baselat));
    p.tilt_cos = x87_cos(tilt);
    p.tilt_sin = x87_sin(tilt);
    p.turn_cos = x87_cos(values.baselon);
    p.turn_sin = x87_sin(values.baselon);
    return p;
}

// Surface frame to planet-centred: rotation, scale, offsets, then (surface mode)
// lift onto the sphere, turn about y to the base latitude and about z to the base
// longitude (the turns of roty and rotz with their sines and cosines at hand).
placed_corner locate_corner(const corner_placement& p, vec3 c) {
    const placement_values& pl = p.values;
    if (pl.rot != 0) {
        const long double x = c.x, y = c.y;
        c.x = static_cast<double>(x * p.rot_cos - y * p.rot_sin);
        c.y = static_cast<double>(x * p.rot_sin + y * p.rot_cos);
    }
    if (pl.scalex != 1) c.x *= pl.scalex;
    if (pl.scaley != 1) c.y *= pl.scaley;
    if (pl.scalez != 1) c.z *= pl.scalez;
    c.z += pl.palt;
    c.x += pl.xoff;
    c.y += pl.yoff;
    if (pl.carried) {
        // The surface frame's up (z) is the vessel's y, its second axis the vessel's
        // forward z: the order of the vessel's own mesh files.
        const vec3 vessel = mkvec(c.x, c.z, c.y);
        return placed_corner{vessel, vessel};
    }
    if (!pl.planetmode) {
        c.z += p.radius;
        long double x = c.x, z = c.z;
        c.x = static_cast<double>(x * p.tilt_cos + z * p.tilt_sin);
        c.z = static_cast<double>(-x * p.tilt_sin + z * p.tilt_cos);
        x = c.x;
        const long double y = c.y;
        c.x = static_cast<double>(x * p.turn_cos - y * p.turn_sin);
        c.y = static_cast<double>(x * p.turn_sin + y * p.turn_cos);
    }
    placed_corner out{c, c};
    to_spherical(out.spherical, p.radius);
    return out;
}

bool make_patch(const placed_corner corners[3], const placement_values& values, double radius, patch_record& out,
                patch_box& box) {
    out.psa = values.psa;
    out.pea = values.pea;
    out.p0 = corners[0].at;
    out.p1 = corners[1].at;
    out.p2 = corners[2].at;
    if (!finite3(out.p0) || !finite3(out.p1) || !finite3(out.p2) || !std::isfinite(radius)) return false;
    if (values.carried) return true;  // placed on the planet each step, boxed by its class's index
    const vec3 spherical[3] = {corners[0].spherical, corners[1].spherical, corners[2].spherical};
    box = box_from(out.p0, out.p1, out.p2, spherical, radius);
    return true;
}

patch_box box_of_patch(const vec3& p0, const vec3& p1, const vec3& p2, double radius) {
    vec3 spherical[3] = {p0, p1, p2};
    for (vec3& v : spherical) to_spherical(v, radius);
    return box_from(p0, p1, p2, spherical, radius);
}

patch_box box_of_corners(const vec3& p0, const vec3& p1, const vec3& p2, const vec3 spherical[3], double radius) {
    return box_from(p0, p1, p2, spherical, radius);
}

namespace {

// A triangle's corners placed with the placement values in force (in planet mode
// first put to those of a body given in radii, which then stay).
void place_corners(const vec3 corners[3], placement_values& place, double radius, placed_corner placed[3]) {
    if (place.planetmode) place = planet_mode_values(place, radius);
    const corner_placement p = prepare_placement(place, radius);
    for (int k = 0; k < 3; ++k) placed[k] = locate_corner(p, corners[k]);
}

}  // namespace

bool place_triangle(const vec3 corners[3], placement_values& place, double radius, patch_record& out,
                    patch_box& box) {
    placed_corner placed[3];
    place_corners(corners, place, radius, placed);
    return make_patch(placed, place, radius, out, box);
}

bool add_patch(surface_load& load, const vec3 corners[3]) {
    placed_corner placed[3];
    place_corners(corners, load.place, load.radius, placed);
    patch_record p;
    patch_box box;
    if (!make_patch(placed, load.place, load.radius, p, box)) return false;
    patch_table& table = *load.patches;
    const uint32_t first = table.add_corner(placed[0].at, placed[0].spherical);
    table.add_corner(placed[1].at, placed[1].spherical);
    table.add_corner(placed[2].at, placed[2].spherical);
    table.push_triangle(first, first + 1, first + 2, p.psa, p.pea);
    if (!load.place.carried) fold_box(load.surface, box);
    return true;
}

bool add_shared_patch(surface_load& load, const uint32_t corner[3], const placed_corner corners[3]) {
    if (load.place.planetmode) load.place = planet_mode_values(load.place, load.radius);
    patch_record p;
    patch_box box;
    if (!make_patch(corners, load.place, load.radius, p, box)) return false;
    load.patches->push_triangle(corner[0], corner[1], corner[2], p.psa, p.pea);
    if (!load.place.carried) fold_box(load.surface, box);
    return true;
}

bool has_zero_area(const vec3 c[3]) {
    if (!finite3(c[0]) || !finite3(c[1]) || !finite3(c[2])) return false;  // not a triangle at all
    const long double ax = static_cast<long double>(c[1].x) - c[0].x, ay = static_cast<long double>(c[1].y) - c[0].y,
                      az = static_cast<long double>(c[1].z) - c[0].z;
    const long double bx = static_cast<long double>(c[2].x) - c[0].x, by = static_cast<long double>(c[2].y) - c[0].y,
                      bz = static_cast<long double>(c[2].z) - c[0].z;
    const long double nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
    const long double area2 = nx * nx + ny * ny + nz * nz;
    const long double edges2 = (ax * ax + ay * ay + az * az) * (bx * bx + by * by + bz * bz);
    // The sine of the angle between the edges, squared, against a few units of
    // double rounding: corners on one line written as decimals are not exactly so.
    constexpr long double tolerance = 64.0L * 2.220446049250313e-16L * 2.220446049250313e-16L;
    return !(area2 > tolerance * edges2);
}

}  // namespace dravost
