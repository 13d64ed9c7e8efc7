// The elevation query in its plain form: every surface of the table and every patch
// of a qualifying surface, filtered by cheap comparisons before the triangle test.
// It is kept as the reference that any faster search must agree with, answers and
// test counts alike.
#include "elevation.h"

#include "engine_state.h"
#include "geometry.h"
#include "line_triangle.h"

namespace dravost {

namespace {

// The search's starting value: lower than any height a hit can have.
constexpr double nohit = -2147483647.0;

// The planet-centred point at a latitude, longitude and distance from the centre.
// Formed with the x87 functions so that both targets place it on the same bits.
vec3 point_at(double lat, double lon, double rho) {
    long double clat = x87_cos(lat), slat = x87_sin(lat);
    long double clon = x87_cos(lon), slon = x87_sin(lon);
    long double r = rho;
    return mkvec(static_cast<double>(r * clat * clon), static_cast<double>(r * clat * slon),
                 static_cast<double>(r * slat));
}

// The surface filter: its planet, its box (altitude in mode 0 only), and patches.
bool surface_qualifies(const surface_record& s, int32_t planet, int32_t mode, double lon, double lat,
                      double alt) {
    if (s.planet != planet) return false;
    if (!(s.minlat <= lat && lat <= s.maxlat)) return false;
    if (!(s.minlon <= lon && lon <= s.maxlon)) return false;
    if (mode == 0 && !(s.minalt <= alt && alt <= s.maxalt)) return false;
    return s.last >= s.first;
}

// The patch's box holds the location (altitude in mode 0 only); bounds inclusive.
bool inside_box(const patch_record& p, int32_t mode, double lon, double lat, double alt) {
    if (!(p.minlat <= lat && lat <= p.maxlat)) return false;
    if (!(p.minlon <= lon && lon <= p.maxlon)) return false;
    return mode != 0 || (p.minalt <= alt && alt <= p.maxalt);
}

}  // namespace

elevation_result elevation(int32_t planet, int32_t mode, double lon, double lat, double alt) {
    elevation_result result{0, 0};
    if (mode != 0 && mode != 1) return result;
    const double r = eng.planets[static_cast<size_t>(planet)].radius;

    // The radial line through the location: from A above it to the planet centre B.
    const double rho = mode == 0 ? alt + r + eng.settings.ray_start : 2 * r + alt;
    const vec3 a = point_at(lat, lon, rho);
    const prepared_line line = prepare_line(a, mkvec(0, 0, 0));

    double best = nohit;
    // Mode 0 looks at nothing at or above the limit (a limit that is not a number
    // stops nothing).
    const bool look_at_all = !(mode == 0 && alt >= eng.settings.altlimit);
    for (size_t si = 0; look_at_all && si < eng.surfaces.size(); ++si) {
        const surface_record& s = eng.surfaces[si];
        if (!surface_qualifies(s, planet, mode, lon, lat, alt)) continue;
        for (int32_t i = s.first; i <= s.last; ++i) {
            const patch_record& p = eng.patches[static_cast<size_t>(i)];
            // The altitude window applies whatever checklimit says.
            if (mode == 0 && (alt < p.psa || alt > p.pea)) continue;
            if (eng.settings.checklimit && !inside_box(p, mode, lon, lat, alt)) continue;
            ++result.tests;
            vec3 hit;
            if (!line_crosses_triangle(line, p.p0, p.p1, p.p2, hit)) continue;
            // The line runs on through the centre: a crossing on the far side of
            // the planet is not under this location.
            if (!(vdot(hit, a) > 0)) continue;
            const double h = vlen(hit) - r;
            if (h > best) best = h;
        }
    }
    if (best == nohit) best = 0;
    result.height = round_to_step(best, step_reciprocal(eng.settings.acceps));
    return result;
}

}  // namespace dravost
