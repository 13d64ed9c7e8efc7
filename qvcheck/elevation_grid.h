// The heights an elevation map shows: the engine's query over all altitudes asked
// at the centre of every pixel of a latitude/longitude grid, which pixels lie over
// a surface at all (the query's hit), and the outline between surfaces.
#pragma once
#include <cstdint>
#include <vector>

#include "dravost/elevation_result.h"
#include "dravost/planet_surfaces.h"

namespace qvcheck {

// A latitude/longitude rectangle, degrees. A class's map of carried surfaces holds
// metres in the vessel's frame: z (forward, up the picture) as the latitude, x
// (right) as the longitude.
struct map_region {
    double lat_min = 0, lat_max = 0, lon_min = 0, lon_max = 0;
};

struct elevation_grid {
    int width = 0, height = 0;
    map_region region;
    std::vector<double> heights;   // row by row from the north edge, metres above the radius
    std::vector<uint8_t> covered;  // 1 where a surface lies under the pixel's centre
    std::vector<uint8_t> outline;  // 1 on the rim of the area a surface shows
};

// Called after every row with the share of rows done.
struct grid_progress {
    void (*report)(void* context, double done) = nullptr;
    void* context = nullptr;
};

// The bounds of the planet's surfaces, widened by a margin
// and, where one side is far shorter than the other (in metres on the ground), to a
// quarter of the longer: a narrow row of surfaces then still shows each of them.
// False when no surface has a patch.
bool surfaces_region(const dravost::planet_surfaces& loaded, map_region& region);

// The height in pixels that keeps the region's ground aspect at this width.
int height_for(const map_region& region, int width);

// Marks the rim pixels: those with a neighbour in the grid that shows another
// surface, or none (`shown`: the surface under each pixel, -1 for none).
void mark_rims(const std::vector<int32_t>& shown, elevation_grid& g);

// Asks `height_at(y, x)` (the region's units: latitude and longitude, or a class's
// z and x) at the centre of every pixel, row by row from the region's top: the
// height, whether a surface is there, and which, so that the rims between surfaces
// and around them can be drawn.
template <class HeightAt>
elevation_grid sample_grid(const map_region& region, int width, int height, grid_progress progress,
                           HeightAt&& height_at) {
    elevation_grid g;
    g.width = width;
    g.height = height;
    g.region = region;
    const size_t cells = static_cast<size_t>(width) * static_cast<size_t>(height);
    g.heights.assign(cells, 0);
    g.covered.assign(cells, 0);
    g.outline.assign(cells, 0);
    std::vector<int32_t> shown(cells, -1);  // the surface under each pixel, -1 for none
    for (int y = 0; y < height; ++y) {
        const double along_y = region.lat_max - (y + 0.5) * (region.lat_max - region.lat_min) / height;
        for (int x = 0; x < width; ++x) {
            const double along_x = region.lon_min + (x + 0.5) * (region.lon_max - region.lon_min) / width;
            const dravost::elevation_result found = height_at(along_y, along_x);
            const size_t cell = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
            g.heights[cell] = found.height;
            g.covered[cell] = found.hit ? 1 : 0;
            shown[cell] = found.surface;
        }
        if (progress.report) progress.report(progress.context, static_cast<double>(y + 1) / height);
    }
    mark_rims(shown, g);
    return g;
}

// Asks the engine's query (over all altitudes, altitude 0) of the loaded planet at
// every pixel of the grid: the height, whether a surface is there, and which, so
// that the rims between surfaces and around them can be drawn.
elevation_grid sample_elevations(const dravost::planet_surfaces& loaded, const map_region& region, int width,
                                 int height, grid_progress progress = {});

}  // namespace qvcheck
