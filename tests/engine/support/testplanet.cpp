// Building test planets in the engine's tables (see testplanet.h).
#include "testplanet.h"

#include <cmath>
#include <cstring>

#include "engine_state.h"
#include "entries.h"
#include "load/patches.h"

using namespace dravost;

int32_t addplanet(const std::string& name, double radius) {
    eng.tables.planets.push_back(planet_record{name, radius});
    return static_cast<int32_t>(eng.tables.planets.size() - 1);
}

// The surface starts with last one below first, an empty range of patches. addpatch moves last as
// patches follow, so a surface's patches must all be added before the next addsurface.
int32_t addsurface(int32_t planet) {
    surface_record s;
    s.planet = planet;
    s.first = patch_count(eng);
    s.last = patch_count(eng) - 1;
    eng.tables.surfaces.push_back(s);
    return static_cast<int32_t>(eng.tables.surfaces.size() - 1);
}

// Needs a surface to exist: it extends the last one and takes its planet's radius for the box. The
// patch's box is merged into the surface bounds with fmin and fmax, which return the other operand
// when one is NaN.
int32_t addpatch(const vec3& c1, const vec3& c2, const vec3& c3, double psa, double pea) {
    surface_record& s = eng.tables.surfaces.back();
    const double r = eng.tables.planets[static_cast<size_t>(s.planet)].radius;
    patch_record p;
    p.p0 = c1;
    p.p1 = c2;
    p.p2 = c3;
    p.psa = psa;
    p.pea = pea;
    const patch_box box = box_of_patch(p, r);
    eng.tables.patches.push_back(p);
    s.minlat = std::fmin(s.minlat, box.minlat);
    s.minlon = std::fmin(s.minlon, box.minlon);
    s.minalt = std::fmin(s.minalt, box.minalt);
    s.maxlat = std::fmax(s.maxlat, box.maxlat);
    s.maxlon = std::fmax(s.maxlon, box.maxlon);
    s.maxalt = std::fmax(s.maxalt, box.maxalt);
    s.last = patch_count(eng) - 1;
    return s.last;
}

// lat and lon are in radians here; lat = lon = 0 with height 5 on a planet of radius testradius
// gives (1000005, 0, 0).
vec3 pointabove(int32_t planet, double lat, double lon, double height) {
    double rho = eng.tables.planets[static_cast<size_t>(planet)].radius + height;
    return mkvec(rho * std::cos(lat) * std::cos(lon), rho * std::cos(lat) * std::sin(lon),
                 rho * std::sin(lat));
}

int32_t addpad(int32_t planet, double lat, double lon, double height, double psa, double pea,
               double half) {
    int32_t s = addsurface(planet);
    // Centre on the sphere raised by the height; north and east unit vectors there.
    vec3 c = pointabove(planet, lat, lon, height);
    // North and east are the unit derivatives of the position along latitude and longitude, so the
    // corners lie in the tangent plane. A corner of the default pad is about 14.14 m from the
    // centre, so it sits about 1e-4 m (200 / 2e6) above the raised sphere.
    vec3 north = mkvec(-std::sin(lat) * std::cos(lon), -std::sin(lat) * std::sin(lon), std::cos(lat));
    vec3 east = mkvec(-std::sin(lon), std::cos(lon), 0);
    auto corner = [&](double n, double e) { return vadd(c, vadd(vscale(north, n), vscale(east, e))); };
    // The first patch is south-west, south-east, north-east; the second is south-west, north-west,
    // north-east. Both share the south-west to north-east diagonal.
    addpatch(corner(-half, -half), corner(-half, half), corner(half, half), psa, pea);
    addpatch(corner(-half, -half), corner(half, -half), corner(half, half), psa, pea);
    return s;
}

location offset(double lat, double lon, double north, double east, double radius) {
    return location{lat + north / radius, lon + east / (radius * std::cos(lat))};
}

// 0.3 m north and 0.2 m west of the pad centre. Since north differs from east, the point lies
// inside the north-west patch, not on the shared diagonal.
location onpad() { return offset(padlat, padlon, 0.3, -0.2); }

void freshvesta(void (*settings)(engine_settings&)) {
    release_engine(eng);
    initqv();
    // The hook runs after initqv has read the settings file, so its changes are not overwritten,
    // and before setfor runs.
    if (settings) settings(eng.settings);
    setfortyp s{};
    std::strcpy(s.pname, "Vesta");
    std::strcpy(s.cname, "X");
    s.cogelev = 2;
    s.vsize = 10;
    s.pradius = testradius;
    setfor(&s);
}

maincalltyp vestavessel(uint32_t handle, double alt, location at, const v3typ& centre) {
    maincalltyp m{};
    std::strcpy(m.pname, "Vesta");
    std::strcpy(m.cname, "X");
    m.vhandle = handle;
    m.lat = at.lat;
    m.lon = at.lon;
    m.alt = alt;
    m.pcentre = centre;
    return m;
}

maincalltyp vestavessel(uint32_t handle, double alt, location at) {
    // The centre lies radius + alt along -y: alt 5 gives (0, -1000005, 0).
    return vestavessel(handle, alt, at, v3typ{0, -(testradius + alt), 0});
}
