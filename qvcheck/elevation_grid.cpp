// The elevation grid (see elevation_grid.h). The query's answer says whether a
// surface lies under a pixel's centre, and which: a surface at the mean sphere is
// told from none, and a pixel is on a rim where a neighbour shows another surface
// or none.
#include "elevation_grid.h"

#include <algorithm>
#include <cmath>

#include "dravost/query.h"

namespace qvcheck {

using namespace dravost;

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double degree = pi / 180;

double ground_width(const map_region& r) {
    return (r.lon_max - r.lon_min) * std::cos((r.lat_min + r.lat_max) / 2 * degree);
}

}  // namespace

void mark_rims(const std::vector<int32_t>& shown, elevation_grid& g) {
    auto at = [&](int x, int y) { return shown[static_cast<size_t>(y) * static_cast<size_t>(g.width) + static_cast<size_t>(x)]; };
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            const int32_t here = at(x, y);
            if (here < 0) continue;
            const bool rim = (x > 0 && at(x - 1, y) != here) || (x < g.width - 1 && at(x + 1, y) != here) ||
                             (y > 0 && at(x, y - 1) != here) || (y < g.height - 1 && at(x, y + 1) != here);
            if (rim) g.outline[static_cast<size_t>(y) * static_cast<size_t>(g.width) + static_cast<size_t>(x)] = 1;
        }
}

bool surfaces_region(const planet_surfaces& loaded, map_region& region) {
    bool any = false;
    map_region r{90, -90, 180, -180};
    for (const surface_info& s : loaded.surfaces) {
        if (s.last_patch < s.first_patch) continue;
        any = true;
        r.lat_min = std::min(r.lat_min, s.minlat / degree);
        r.lat_max = std::max(r.lat_max, s.maxlat / degree);
        r.lon_min = std::min(r.lon_min, s.minlon / degree);
        r.lon_max = std::max(r.lon_max, s.maxlon / degree);
    }
    if (!any) return false;
    // Sides in degrees of latitude (a degree of longitude is cos(lat) as long).
    const double lat_mid = (r.lat_min + r.lat_max) / 2;
    const double squeeze = std::max(std::cos(lat_mid * degree), 1e-3);
    double tall = r.lat_max - r.lat_min, wide = (r.lon_max - r.lon_min) * squeeze;
    const double longer = std::max({tall, wide, 1e-9});
    tall = std::max(tall, longer / 4) + longer / 10;
    wide = std::max(wide, longer / 4) + longer / 10;
    const double lon_mid = (r.lon_min + r.lon_max) / 2;
    region.lat_min = std::max(-90.0, lat_mid - tall / 2);
    region.lat_max = std::min(90.0, lat_mid + tall / 2);
    region.lon_min = std::max(-180.0, lon_mid - wide / squeeze / 2);
    region.lon_max = std::min(180.0, lon_mid + wide / squeeze / 2);
    return true;
}

int height_for(const map_region& region, int width) {
    const double ratio = (region.lat_max - region.lat_min) / ground_width(region);
    const double h = std::round(width * ratio);
    return static_cast<int>(std::clamp(h, 1.0, 16384.0));
}

elevation_grid sample_elevations(const planet_surfaces& loaded, const map_region& region, int width, int height,
                                 grid_progress progress) {
    return sample_grid(region, width, height, progress, [&](double lat, double lon) {
        return query_elevation(loaded, query_mode::all_altitudes, 0, lat * degree, lon * degree);
    });
}

}  // namespace qvcheck
