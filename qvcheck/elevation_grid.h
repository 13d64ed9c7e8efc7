// The heights an elevation map shows: the engine's query over all altitudes asked
// at the centre of every pixel of a latitude/longitude grid, and which pixels lie
// over a surface at all, with each surface's outline.
#pragma once
#include <cstdint>
#include <vector>

#include "query/surface_tables.h"
#include "text/settings.h"

namespace qvcheck {

// A latitude/longitude rectangle, degrees.
struct map_region {
    double lat_min = 0, lat_max = 0, lon_min = 0, lon_max = 0;
};

struct elevation_grid {
    int width = 0, height = 0;
    map_region region;
    std::vector<double> heights;   // row by row from the north edge, metres above the radius
    std::vector<uint8_t> covered;  // 1 where a surface lies under the pixel
    std::vector<uint8_t> outline;  // 1 on the rim of a surface's footprint
};

// Called after every row with the share of rows done.
struct grid_progress {
    void (*report)(void* context, double done) = nullptr;
    void* context = nullptr;
};

// The bounds of the planet's surfaces in the tables, widened by a margin
// and, where one side is far shorter than the other (in metres on the ground), to a
// quarter of the longer: a narrow row of surfaces then still shows each of them.
// False when no surface has a patch.
bool surfaces_region(const dravost::surface_tables& tables, int32_t planet, map_region& region);

// The height in pixels that keeps the region's ground aspect at this width.
int height_for(const map_region& region, int width);

// Asks the engine's query (over all altitudes, altitude 0) of the tables at every
// pixel of the grid and rasterizes the surfaces' triangles in latitude and
// longitude for their footprints.
elevation_grid sample_elevations(const dravost::surface_tables& tables, const dravost::engine_settings& settings,
                                 int32_t planet, const map_region& region, int width, int height,
                                 grid_progress progress = {});

}  // namespace qvcheck
