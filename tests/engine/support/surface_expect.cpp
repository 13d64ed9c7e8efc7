// Independent expectations for the surface tests (see surface_expect.h).
#include "surface_expect.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "entries.h"

using namespace dravost;

// Turns the corner by rot degrees counter-clockwise from x towards y, so rot 90 takes (1, 0) to
// (0, 1). It then scales it and adds the offsets, and in planet mode stops there. Otherwise the
// frame's x points south, y east and z up at the base point. With lat = lon = 0 and r = 1000, the
// corner (10, 0, 0) lands at (1000, 0, -10), ten metres south of (1000, 0, 0).
vec3 placed(const placement& pl, double r, double x, double y, double z) {
    double a = pl.rot * pi / 180;
    double rx = x * std::cos(a) - y * std::sin(a);
    double ry = x * std::sin(a) + y * std::cos(a);
    double s = rx * pl.sx + pl.xoff;
    double e = ry * pl.sy + pl.yoff;
    double u = z * pl.sz + pl.palt;
    if (pl.planetmode) return mkvec(s, e, u);
    double phi = pl.lat * pi / 180, lam = pl.lon * pi / 180;
    double w = s * std::sin(phi) + (u + r) * std::cos(phi);
    return mkvec(w * std::cos(lam) - e * std::sin(lam), w * std::sin(lam) + e * std::cos(lam),
                 (u + r) * std::sin(phi) - s * std::cos(phi));
}

boxtyp trianglebox(const vec3& a, const vec3& b, const vec3& c, double r) {
    const vec3* cs[3] = {&a, &b, &c};
    // Starts with each minimum above its maximum, so the first sample sets every bound.
    boxtyp box{1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
    for (int i = 0; i < 3; ++i) {
        const vec3& v = *cs[i];
        double alt = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z) - r;
        // The altitude bounds come from the corners only and are widened by r on each side, the
        // same r that is subtracted as the planet radius.
        box.minalt = std::min(box.minalt, alt - r);
        box.maxalt = std::max(box.maxalt, alt + r);
        // The corner and points along the edge to the next corner: the edge's
        // radial image may reach further in latitude than its ends.
        const vec3& w = *cs[(i + 1) % 3];
        // k stops at 3999, so each edge is sampled from its own corner up to, but not including,
        // the next one; that corner is sampled as the next edge's k = 0.
        for (int k = 0; k < 4000; ++k) {
            vec3 q = vadd(v, vscale(vsub(w, v), k / 4000.0));
            double lat = std::atan2(q.z, std::hypot(q.x, q.y));
            double lon = std::atan2(q.y, q.x);
            if (q.y == 0 && q.x < 0) lon = pi;  // atan2 gives -pi for y = -0
            if (q.y == 0 && q.x == 0) lon = 0;
            box.minlat = std::min(box.minlat, lat), box.maxlat = std::max(box.maxlat, lat);
            box.minlon = std::min(box.minlon, lon), box.maxlon = std::max(box.maxlon, lon);
        }
    }
    return box;
}

void loadplanet(const std::string& planet, double radius) {
    setfortyp s{};
    // At most qvnamelen bytes are copied; for shorter names the zero-initialised record supplies
    // the terminator.
    std::memcpy(s.pname, planet.data(), std::min<size_t>(planet.size(), qvnamelen));
    std::memcpy(s.cname, "probe", 5);
    s.cogelev = 1;
    s.vsize = 4;
    s.pradius = radius;
    setfor(&s);
}

std::vector<int> surfacesof(const std::string& planet) {
    std::vector<int> out;
    int p = find_planet(eng.tables, planet);
    for (size_t i = 0; i < eng.tables.surfaces.size(); ++i)
        if (eng.tables.surfaces[i].planet == p) out.push_back(static_cast<int>(i));
    return out;
}
