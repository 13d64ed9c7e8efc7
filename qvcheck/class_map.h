// The map of a vessel class's carried surfaces: seen from above in the vessel's
// frame, x right and z forward up the picture, each pixel the height (y) of the
// class's highest surface on the vertical line through its centre, as the engine's
// class_height_at answers it.
#pragma once
#include <string>

#include "dravost/vessel_surfaces.h"
#include "elevation_grid.h"

namespace qvcheck {

// The x and z bounds of the class's patches (z in the region's latitude fields, x in
// its longitude fields), widened by a margin and, where one side is far shorter than
// the other, to a quarter of the longer. False when the class has no patch.
bool class_region(const dravost::vessel_surfaces& loaded, const std::string& class_name, map_region& region);

// The height in pixels that keeps the region's aspect at this width.
int class_map_height(const map_region& region, int width);

// Asks class_height_at at every pixel's centre: the height, whether a surface of the
// class is there, and which, for the rims between surfaces.
elevation_grid sample_class_heights(const dravost::vessel_surfaces& loaded, const std::string& class_name,
                                    const map_region& region, int width, int height, grid_progress progress = {});

}  // namespace qvcheck
