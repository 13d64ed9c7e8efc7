// The parts of a fixed patch's box that follow from its corners' latitudes,
// longitudes and altitudes alone: their extremes, the rounding slack, the wider
// longitude slack toward the poles and the turn to every longitude. Inline, since
// the index works them out for every patch of a mesh while it is built;
// patches.cpp adds the edges' arcs and the poles to them.
#pragma once
#include <cmath>
#include <cstddef>
#include <iterator>

#include "load/surface_records.h"
#include "math/geometry.h"
#include "math/sine_cosine.h"

namespace dravost {

// Rounding slack of the box: a location whose line crosses the triangle right on
// its rim may come out of the number formulas a few ulps beyond the corners'
// bounds. In longitude the slack grows toward the poles, where a rounding error in
// position is a larger angle.
constexpr double box_slack = 1e-12;  // radians

// At least 1 / cos(lat) for a latitude of at most `lat` (up to 1e6 near the poles):
// the secant at the next tenth of a radian, and above 1.5 at the next of a few
// latitudes closer to the pole. Latitudes up to the same step share a secant.
constexpr double secant_steps[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5,
                                   1.55, 1.565, 1.569, 1.5705, 1.5707, 1.57078};
constexpr size_t secant_count = std::size(secant_steps);
inline size_t secant_step(double lat) {
    size_t k = 0;
    while (k < secant_count && !(lat <= secant_steps[k])) ++k;
    return k;
}
struct secant_table {
    double secants[secant_count + 1];
    secant_table() {
        for (size_t k = 0; k < secant_count; ++k) {
            double sine, cosine;
            sine_cosine(secant_steps[k], sine, cosine);
            secants[k] = 1 / cosine;
        }
        secants[secant_count] = 1e6;
    }
};
inline const secant_table& secant_bounds() {
    static const secant_table table;
    return table;
}

// The extremes of the corners' latitudes, longitudes and altitudes, the altitudes
// a radius wide on either side.
inline patch_box corner_extremes(const vec3 s[3], double r) {
    patch_box p;
    p.minlat = min3(s[0].x, s[1].x, s[2].x);
    p.minlon = min3(s[0].y, s[1].y, s[2].y);
    p.minalt = min3(s[0].z, s[1].z, s[2].z) - r;
    p.maxlat = max3(s[0].x, s[1].x, s[2].x);
    p.maxlon = max3(s[0].y, s[1].y, s[2].y);
    p.maxalt = max3(s[0].z, s[1].z, s[2].z) + r;
    return p;
}

// The slack added to the extremes (held to the poles and to +-180 degrees); true
// when the box then spans more than half a turn of longitude and so straddles
// +-180 degrees. With rough extremes (off by at most `doubt`) `sure` turns false
// when the exact ones could take another secant step or the other side of half a
// turn.
inline bool add_slack(patch_box& p, double doubt, bool* sure) {
    const double pi = static_cast<double>(qv_pi), half_pi = static_cast<double>(qv_pi / 2);
    const double widest = max2(std::fabs(p.minlat), std::fabs(p.maxlat));
    const size_t step = secant_step(widest);
    const double lon_slack = box_slack * secant_bounds().secants[step];
    // A rough widest latitude must lie so far inside its step that the exact one does.
    if (sure && ((step > 0 && !(widest - doubt > secant_steps[step - 1])) ||
                 (step < secant_count && !(widest + doubt <= secant_steps[step]))))
        *sure = false;
    p.minlat = max2(p.minlat - box_slack, -half_pi);
    p.maxlat = min2(p.maxlat + box_slack, half_pi);
    p.minlon = max2(p.minlon - lon_slack, -pi);
    p.maxlon = min2(p.maxlon + lon_slack, pi);
    // Boxes of 3 radians of longitude or less are far from half a turn; only wider
    // ones need the extended-precision span.
    if (!(p.maxlon - p.minlon > 3)) return false;
    const long double span = static_cast<long double>(p.maxlon) - p.minlon;
    if (sure && std::fabs(span - qv_pi) <= 4 * static_cast<long double>(doubt)) *sure = false;
    return span > qv_pi;
}

// How far rough latitudes and longitudes of three corners (rough_spherical), and
// the latitude and longitude bounds of the box made from them, may lie from the
// exact ones: some 2^-45 of their size, where the roughness is a few 2^-53.
inline double rough_doubt(const vec3 s[3]) {
    double largest = 0;
    for (int k = 0; k < 3; ++k) largest = max3(largest, std::fabs(s[k].x), std::fabs(s[k].y));
    return 0x1p-45 * (largest + 1e-6) + 0x1p-1000;
}

// How far the bounds of a rough box kept in the patch table may lie from the exact
// box's: as far as rough_doubt of its corners allows, which it is no less than (its
// bounds hold their latitudes and longitudes).
inline double rough_box_doubt(const rough_box& b) {
    const double largest =
        max2(max2(std::fabs(b.minlat), std::fabs(b.maxlat)), max2(std::fabs(b.minlon), std::fabs(b.maxlon)));
    return 0x1p-45 * (largest + 1e-6) + 0x1p-1000;
}

}  // namespace dravost
