// The map of a class's carried surfaces (see class_map.h): the region from the
// class's own corners, and the engine's class query asked at every pixel.
#include "class_map.h"

#include <algorithm>
#include <cmath>

namespace qvcheck {

using namespace dravost;

// Every corner of every patch from first_patch to last_patch (both included) of each surface of
// the class counts. Heights (y) play no part in the bounds.
bool class_region(const vessel_surfaces& loaded, const std::string& class_name, map_region& region) {
    bool any = false;
    double x0 = 1e300, x1 = -1e300, z0 = 1e300, z1 = -1e300;
    for (const carried_surface_info& s : loaded.surfaces) {
        if (s.class_name != class_name) continue;
        for (int32_t i = s.first_patch; i <= s.last_patch; ++i) {
            const patch_info p = patch_at(loaded, i);
            for (const vec3& c : {p.p0, p.p1, p.p2}) {
                any = true;
                x0 = std::min(x0, c.x);
                x1 = std::max(x1, c.x);
                z0 = std::min(z0, c.z);
                z1 = std::max(z1, c.z);
            }
        }
    }
    if (!any) return false;
    // A floor of 1e-3 keeps a class whose patches meet in a point from giving a region of no
    // extent.
    const double longer = std::max({x1 - x0, z1 - z0, 1e-3});
    // Each side is at least a quarter of the longer, plus a tenth of the longer as margin. With x
    // over 0 to 10 and z over 0 to 1, wide is 10 + 1 = 11 and tall is max(1, 2.5) + 1 = 3.5.
    const double wide = std::max(x1 - x0, longer / 4) + longer / 10;
    const double tall = std::max(z1 - z0, longer / 4) + longer / 10;
    // The region is centred on the bounds' midpoint, with x in the longitude fields and z in the
    // latitude fields.
    region.lon_min = (x0 + x1) / 2 - wide / 2;
    region.lon_max = (x0 + x1) / 2 + wide / 2;
    region.lat_min = (z0 + z1) / 2 - tall / 2;
    region.lat_max = (z0 + z1) / 2 + tall / 2;
    return true;
}

int class_map_height(const map_region& region, int width) {
    const double ratio = (region.lat_max - region.lat_min) / (region.lon_max - region.lon_min);
    // With the region above at width 1024, 3.5 / 11 × 1024 = 325.8 rounds to 326. The result is
    // kept within 1 to 16384, the range --size accepts.
    return static_cast<int>(std::clamp(std::round(width * ratio), 1.0, 16384.0));
}

elevation_grid sample_class_heights(const vessel_surfaces& loaded, const std::string& class_name,
                                    const map_region& region, int width, int height, grid_progress progress) {
    // The lambda takes the latitude-field value first, as z, and passes it to class_height_at in
    // the order x, z.
    return sample_grid(region, width, height, progress,
                       [&](double z, double x) { return class_height_at(loaded, class_name, x, z); });
}

}  // namespace qvcheck
