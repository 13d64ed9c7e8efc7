// Surface patches (see patches.h). All trigonometry of the surfaces happens here,
// once per triangle while a planet is loaded, through the x87 helpers so that both
// targets place every corner alike.
#include "patches.h"

#include <cmath>

namespace dravost {

namespace {

// A corner whose coordinates are numbers and whose distance from the centre is one
// too: beyond about 1.3e154 m that distance overflows, and a crossing of the triangle
// would have an infinite height.
bool finite3(const vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(vlen(v));
}

// Planet mode puts the placement values to those of a body given in radii; they
// stay so for the rest of the file.
void planet_placement(placement_values& pl, double r) {
    pl.palt = pl.baselon = pl.baselat = pl.xoff = pl.yoff = pl.rot = 0;
    pl.psa = -r;
    pl.pea = r;
    pl.scalex = pl.scaley = pl.scalez = r;
}

// Surface frame to planet-centred: rotation, scale, offsets, then (surface mode)
// lift onto the sphere and turn to the base latitude and longitude.
void place_corner(vec3& c, const placement_values& pl, double r) {
    if (pl.rot != 0) rotz(c, pl.rot);
    if (pl.scalex != 1) c.x *= pl.scalex;
    if (pl.scaley != 1) c.y *= pl.scaley;
    if (pl.scalez != 1) c.z *= pl.scalez;
    c.z += pl.palt;
    c.x += pl.xoff;
    c.y += pl.yoff;
    if (pl.planetmode) return;
    c.z += r;
    roty(c, static_cast<double>(qv_pi / 2 - static_cast<long double>(pl.baselat)));
    rotz(c, pl.baselon);
}

// The box of the three corners. A triangle whose corners lie more than half a turn
// apart in longitude straddles +-180 degrees and gets every longitude; one that
// contains a pole also gets the latitude up to that pole.
void set_box(patch_record& p, double r) {
    vec3 s0 = p.p0, s1 = p.p1, s2 = p.p2;
    to_spherical(s0, r);
    to_spherical(s1, r);
    to_spherical(s2, r);
    p.minlat = min3(s0.x, s1.x, s2.x);
    p.minlon = min3(s0.y, s1.y, s2.y);
    p.minalt = min3(s0.z, s1.z, s2.z) - r;
    p.maxlat = max3(s0.x, s1.x, s2.x);
    p.maxlon = max3(s0.y, s1.y, s2.y);
    p.maxalt = max3(s0.z, s1.z, s2.z) + r;

    const double pi = static_cast<double>(qv_pi);
    bool allaround = static_cast<long double>(p.maxlon) - p.minlon > qv_pi;
    double h = 0;
    vec3 hit;
    if (triangle_hit_point(p.p0, p.p1, p.p2, mkvec(0, 0, 0), mkvec(0, 0, 1), h, r, hit)) {
        if (hit.z > 0) {
            p.maxlat = static_cast<double>(qv_pi / 2);
            allaround = true;
        } else if (hit.z < 0) {
            p.minlat = static_cast<double>(-qv_pi / 2);
            allaround = true;
        }
    }
    if (allaround) {
        p.minlon = -pi;
        p.maxlon = pi;
    }
}

// The surface's bounds take in the patch's box.
void fold_box(surface_record& s, const patch_record& p) {
    s.minlat = min2(s.minlat, p.minlat);
    s.minlon = min2(s.minlon, p.minlon);
    s.minalt = min2(s.minalt, p.minalt);
    s.maxlat = max2(s.maxlat, p.maxlat);
    s.maxlon = max2(s.maxlon, p.maxlon);
    s.maxalt = max2(s.maxalt, p.maxalt);
}

}  // namespace

bool place_triangle(const vec3 corners[3], placement_values& place, double radius, patch_record& out) {
    if (place.planetmode) planet_placement(place, radius);
    out.psa = place.psa;
    out.pea = place.pea;
    out.p0 = corners[0];
    out.p1 = corners[1];
    out.p2 = corners[2];
    place_corner(out.p0, place, radius);
    place_corner(out.p1, place, radius);
    place_corner(out.p2, place, radius);
    if (!finite3(out.p0) || !finite3(out.p1) || !finite3(out.p2) || !std::isfinite(radius)) return false;
    set_box(out, radius);
    return true;
}

void add_patch(surface_load& load, const vec3 corners[3]) {
    patch_record p;
    if (!place_triangle(corners, load.place, load.radius, p)) return;
    load.patches->push_back(p);
    fold_box(load.surface, p);
}

}  // namespace dravost
