// Surface patches (see patches.h). All trigonometry of the surfaces happens here,
// once per triangle while a planet is loaded, through the x87 helpers so that both
// targets place every corner alike.
#include "load/patches.h"

#include <cmath>
#include <iterator>

#include "load/box_rules.h"
#include "load/surface_bounds.h"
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

// The box of the triangle: every location whose radial line crosses the closed
// triangle lies inside it. The corners give it, widened by the arcs of the edges
// where they bulge past their ends. A triangle whose corners lie more than half a
// turn apart in longitude straddles +-180 degrees and gets every longitude; one
// that holds a pole, on its edges and corners too, gets the latitude up to that
// pole and every longitude.
// `s` holds the corners' latitude, longitude and altitude. When their latitudes
// and longitudes are rough (off by at most `doubt`, see rough_spherical), every
// bound comes out within `doubt` of the exact box's too, as long as no decision of
// the box lies that close to its threshold: `sure` turns false when one does.
patch_box box_from(const vec3& a, const vec3& b, const vec3& c, const vec3 s[3], double r, double doubt = 0,
                   bool* sure = nullptr) {
    const vec3* corners[3] = {&a, &b, &c};
    patch_box p = corner_extremes(s, r);
    for (int k = 0; k < 3; ++k) {
        double lat = 0;
        if (!arc_extremum_latitude(*corners[k], *corners[(k + 1) % 3], lat)) continue;
        p.minlat = min2(p.minlat, lat);
        p.maxlat = max2(p.maxlat, lat);
    }
    bool allaround = add_slack(p, doubt, sure);
    const double pi = static_cast<double>(qv_pi), half_pi = static_cast<double>(qv_pi / 2);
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

namespace {

// Surface frame to planet-centred: rotation, scale, offsets, then (surface mode)
// lift onto the sphere, turn about y to the base latitude and about z to the base
// longitude (the turns of roty and rotz with their sines and cosines at hand).
vec3 place_point(const corner_placement& p, vec3 c) {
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
        return mkvec(c.x, c.z, c.y);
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
    return c;
}

}  // namespace

placed_corner locate_corner(const corner_placement& p, vec3 c) {
    placed_corner out{place_point(p, c), {}};
    out.spherical = out.at;
    if (!p.values.carried) to_spherical(out.spherical, p.radius);
    return out;
}

placed_corner locate_mesh_corner(const corner_placement& p, vec3 c) {
    const vec3 at = place_point(p, c);
    return placed_corner{at, p.values.carried ? at : rough_spherical(at, p.radius)};
}

vec3 rough_spherical(const vec3& at, double radius) {
    const double x = at.x, y = at.y, z = at.z;
    const double across = x * x + y * y;
    vec3 out = at;
    // Far from the centre and from overflow the doubles lose nothing but roundings;
    // anything else is worked out exactly.
    if (!(across > 1e-280 && across < 1e280 && std::fabs(z) < 1e140)) {
        to_spherical(out, radius);
        return out;
    }
    const double pi = static_cast<double>(qv_pi);
    out.x = std::atan(z / std::sqrt(across));
    if (x == 0) {
        out.y = static_cast<double>(y > 0 ? qv_pi / 2 : -qv_pi / 2);
    } else {
        double lon = std::atan(y / x);
        if (x < 0 && y > 0) lon += pi;
        else if (x < 0 && y < 0) lon -= pi;
        else if (x < 0) lon = pi;  // on the negative x axis
        out.y = lon;
    }
    const long double lx = x, ly = y, lz = z;
    out.z = static_cast<double>(std::sqrt(lx * lx + ly * ly + lz * lz) - radius);
    return out;
}

bool rough_box_of_corners(const vec3& p0, const vec3& p1, const vec3& p2, const vec3 spherical[3], double radius,
                          patch_box& box, double& doubt) {
    doubt = rough_doubt(spherical);
    bool sure = true;
    box = box_from(p0, p1, p2, spherical, radius, doubt, &sure);
    return sure;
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
    if (load.place.carried) {
        table.push_triangle(first, first + 1, first + 2, p.psa, p.pea);
        return true;
    }
    const rough_box kept{box.minlat, box.maxlat, box.minlon, box.maxlon};
    table.push_triangle(first, first + 1, first + 2, p.psa, p.pea, &kept);
    fold_exact_box(load, box);
    return true;
}

bool corner_is_finite(const vec3& at) { return finite3(at); }

bool add_shared_patch(surface_load& load, const uint32_t corner[3], const placed_corner corners[3],
                      bool corners_finite) {
    if (load.place.planetmode) load.place = planet_mode_values(load.place, load.radius);
    const vec3 &a = corners[0].at, &b = corners[1].at, &c = corners[2].at;
    if (!corners_finite && (!finite3(a) || !finite3(b) || !finite3(c))) return false;
    if (!std::isfinite(load.radius)) return false;
    patch_table& table = *load.patches;
    if (load.place.carried) {  // placed on the planet each step, boxed by its class's index
        table.push_triangle(corner[0], corner[1], corner[2], load.place.psa, load.place.pea);
        return true;
    }
    const vec3 spherical[3] = {corners[0].spherical, corners[1].spherical, corners[2].spherical};
    patch_box box;
    double doubt = 0;
    const bool sure = rough_box_of_corners(a, b, c, spherical, load.radius, box, doubt);
    if (!sure) box = box_of_patch(a, b, c, load.radius);
    const rough_box kept{box.minlat, box.maxlat, box.minlon, box.maxlon};
    table.push_triangle(corner[0], corner[1], corner[2], load.place.psa, load.place.pea, &kept);
    if (sure)
        fold_rough_box(load, static_cast<uint32_t>(table.size() - 1), box, doubt);
    else
        fold_exact_box(load, box);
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
