// Surface patches (see patches.h). All trigonometry of the surfaces happens here,
// once per triangle while a planet is loaded, through the x87 helpers of geometry so
// that both targets place every corner alike.
#include "patches.h"

#include <cmath>

#include "catalogue.h"

ptchtyp& patchslot() {
    auto at = static_cast<size_t>(eng.patchcount);
    if (eng.ahmt.size() <= at) eng.ahmt.resize(at + 1);
    return eng.ahmt[at];
}

static bool finite3(const vectyp& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Planet mode puts the placement values to those of a body given in radii; they
// stay so for the rest of the file.
static void planetplacement(placetyp& pl, double r) {
    pl.palt = pl.baselon = pl.baselat = pl.xoff = pl.yoff = pl.rot = 0;
    pl.psa = -r;
    pl.pea = r;
    pl.scalex = pl.scaley = pl.scalez = r;
}

// Surface frame to planet-centred: rotation, scale, offsets, then (surface mode)
// lift onto the sphere and turn to the base latitude and longitude.
static void place_corner(vectyp& c, const placetyp& pl, double r) {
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
static void setbox(ptchtyp& p, double r) {
    vectyp s0 = p.p0, s1 = p.p1, s2 = p.p2;
    tosph(s0, r);
    tosph(s1, r);
    tosph(s2, r);
    p.minlat = min3(s0.x, s1.x, s2.x);
    p.minlon = min3(s0.y, s1.y, s2.y);
    p.minalt = min3(s0.z, s1.z, s2.z) - r;
    p.maxlat = max3(s0.x, s1.x, s2.x);
    p.maxlon = max3(s0.y, s1.y, s2.y);
    p.maxalt = max3(s0.z, s1.z, s2.z) + r;

    const double pi = static_cast<double>(qv_pi);
    bool allaround = static_cast<long double>(p.maxlon) - p.minlon > qv_pi;
    double h = 0;
    vectyp hit;
    if (trihitpoint(p.p0, p.p1, p.p2, mkvec(0, 0, 0), mkvec(0, 0, 1), h, r, hit)) {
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

bool finishpatch(int32_t index) {
    placetyp& pl = place;
    const double r = eng.planets.back().radius;
    ptchtyp& p = eng.ahmt[static_cast<size_t>(index)];

    if (pl.planetmode) planetplacement(pl, r);
    p.psa = pl.psa;
    p.pea = pl.pea;
    place_corner(p.p0, pl, r);
    place_corner(p.p1, pl, r);
    place_corner(p.p2, pl, r);
    if (!finite3(p.p0) || !finite3(p.p1) || !finite3(p.p2) || !std::isfinite(r)) return false;
    setbox(p, r);

    srftyp& s = eng.surfaces.back();
    s.minlat = min2(s.minlat, p.minlat);
    s.minlon = min2(s.minlon, p.minlon);
    s.minalt = min2(s.minalt, p.minalt);
    s.maxlat = max2(s.maxlat, p.maxlat);
    s.maxlon = max2(s.maxlon, p.maxlon);
    s.maxalt = max2(s.maxalt, p.maxalt);
    return true;
}

void addpatch() {
    if (finishpatch(eng.patchcount)) ++eng.patchcount;
}
