// Independent expectations for the surface tests (see surface_expect.h).
#include "surface_expect.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "entries.h"

using namespace dravost;

// Rotates about z by rot degrees, then scales and offsets. Unless in planet mode, it lifts the
// point into a frame at the base point whose x points south, y east and z up, all in plain double
// trigonometry.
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

// The bounds come from the three corners alone, with no points along the edges, so an edge
// reaching beyond its corners in latitude is not covered. Altitudes are widened by r each way.
boxtyp cornerbox(const vec3& a, const vec3& b, const vec3& c, double r) {
    const vec3* cs[3] = {&a, &b, &c};
    double lat[3], lon[3], alt[3];
    for (int i = 0; i < 3; ++i) {
        const vec3& v = *cs[i];
        lat[i] = std::atan2(v.z, std::hypot(v.x, v.y));
        lon[i] = std::atan2(v.y, v.x);
        if (v.y == 0 && v.x < 0) lon[i] = pi;  // atan2 gives -pi for y = -0
        if (v.y == 0 && v.x == 0) lon[i] = 0;
        alt[i] = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z) - r;
    }
    return boxtyp{*std::min_element(lat, lat + 3),       *std::min_element(lon, lon + 3),
                  *std::min_element(alt, alt + 3) - r,   *std::max_element(lat, lat + 3),
                  *std::max_element(lon, lon + 3),       *std::max_element(alt, alt + 3) + r};
}

void loadplanet(const std::string& planet, double radius) {
    setfortyp s{};
    // At most qvnamelen bytes are copied; the zero-initialised record ends shorter names.
    std::memcpy(s.pname, planet.data(), std::min<size_t>(planet.size(), qvnamelen));
    std::memcpy(s.cname, "probe", 5);
    s.cogelev = 1;
    s.vsize = 4;
    s.pradius = radius;
    setfor(&s);
}

std::vector<int> surfacesof(const std::string& planet) {
    std::vector<int> out;
    // Collects, in table order, the indices of surfaces whose planet field equals the index
    // find_planet returns.
    int p = find_planet(planet);
    for (size_t i = 0; i < eng.surfaces.size(); ++i)
        if (eng.surfaces[i].planet == p) out.push_back(static_cast<int>(i));
    return out;
}
