// Surface patches: a triangle moved from its surface's frame onto the planet, with
// the vessel-altitude window and the latitude/longitude/altitude box that let the
// elevation query reject it cheaply.
#pragma once
#include "surface_load.h"

namespace dravost {

// Places a triangle given in the surface frame with the placement values in force
// on a planet of radius r, and sets its window and box. In planet mode the
// placement values are first put to those of a body given in radii, and stay so.
// False when a placed corner (or r) is not a finite number, or lies so far out that
// its distance from the centre is none: such a patch must not be made.
bool place_triangle(const vec3 corners[3], placement_values& place, double radius, patch_record& out);

// Places a triangle of the file being loaded; a finite one is appended to the
// patch table and folded into the bounds of the surface being built.
void add_patch(surface_load& load, const vec3 corners[3]);

}  // namespace dravost
