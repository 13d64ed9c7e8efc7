// Surface patches: a triangle moved from its surface's frame onto the planet, with
// the vessel-altitude window and the latitude/longitude/altitude box that let the
// elevation query reject it cheaply.
#pragma once
#include "load/surface_load.h"

namespace dravost {

// In planet mode, the placement values a body given in radii is placed with: they
// replace the file's values at its first patch and stay for the rest of the file.
placement_values planet_mode_values(placement_values values, double radius);

// Placement values ready to place corners, the sines and cosines of their angles
// worked out once (the same bits as working them out for every corner).
struct corner_placement {
    placement_values values;
    double radius = 0;
    long double rot_cos = 1, rot_sin = 0, tilt_cos = 1, tilt_sin = 0, turn_cos = 1, turn_sin = 0;
};
corner_placement prepare_placement(const placement_values& values, double radius);

// A corner placed on the planet, with its latitude, longitude and altitude.
struct placed_corner {
    vec3 at;         // planet-centred, metres
    vec3 spherical;  // latitude, longitude, altitude above the radius
};
placed_corner locate_corner(const corner_placement& placement, vec3 corner);
// The same with rough latitude and longitude (rough_spherical): a mesh's vertices,
// millions of them, whose boxes are rough first and exact only where it matters.
placed_corner locate_mesh_corner(const corner_placement& placement, vec3 corner);

// A point's latitude and longitude worked out in doubles (the exact ones take the
// x87's arctangent, four times the time), its altitude above the radius exactly.
// Each lies within a few roundings of the exact value (to_spherical's), far inside
// what rough_doubt allows; a point so near the centre or so far out that doubles
// would lose more gets the exact values.
vec3 rough_spherical(const vec3& at, double radius);
// The box of a fixed patch made from its corners' rough latitudes and longitudes:
// true when each of its bounds lies within `doubt` of the exact box's (the same
// altitudes); false when a decision of the box (which secant widens its longitudes,
// whether it takes every longitude) lies too near its threshold to tell, and only
// the exact box will do.
bool rough_box_of_corners(const vec3& p0, const vec3& p1, const vec3& p2, const vec3 spherical[3], double radius,
                          patch_box& box, double& doubt);

// The patch of three placed corners with the window of the placement values in
// force, and its box (a fixed patch's only); false when a corner (or the radius) is
// not a finite number.
bool make_patch(const placed_corner corners[3], const placement_values& values, double radius, patch_record& out,
                patch_box& box);

// The box of a fixed patch on a planet of radius r: a function of its corners
// alone, the same bits whether worked out while loading or later.
patch_box box_of_patch(const vec3& p0, const vec3& p1, const vec3& p2, double radius);
inline patch_box box_of_patch(const patch_record& p, double radius) { return box_of_patch(p.p0, p.p1, p.p2, radius); }

// Places a triangle given in the surface frame with the placement values in force
// on a planet of radius r, and gives its window and box. In planet mode the
// placement values are first put to those of a body given in radii, and stay so.
// False when a placed corner (or r) is not a finite number, or lies so far out that
// its distance from the centre is none: such a patch must not be made.
bool place_triangle(const vec3 corners[3], placement_values& place, double radius, patch_record& out,
                    patch_box& box);

// Places a triangle of the file being loaded; a finite one is appended to the
// patch table and folded into the bounds of the surface being built. False when it
// was not (a placed corner is not finite).
bool add_patch(surface_load& load, const vec3 corners[3]);
// The same for corners placed and added to the table already (a mesh group's
// vertices, each placed once with the file's placement, planet mode's once it is
// on): `corner` are their indices in the corner table. `corners_finite` says that
// every corner is known to pass corner_is_finite already.
bool add_shared_patch(surface_load& load, const uint32_t corner[3], const placed_corner corners[3],
                      bool corners_finite = false);
// A placed corner a patch may have: its coordinates and its distance from the
// centre are finite numbers.
bool corner_is_finite(const vec3& at);

// The latitude of the highest or lowest point of an edge's radial image (a
// great-circle arc) where that point lies strictly between the edge's ends; false
// when it lies at an end. The first form looks in doubles first and skips the
// extended-precision work for edges whose extremum surely lies at an end; the
// plain form always does it, and is the reference the first is tested against.
bool arc_extremum_latitude(const vec3& a, const vec3& b, double& lat);
bool arc_extremum_latitude_plain(const vec3& a, const vec3& b, double& lat);

// True when a triangle as written has no area: two corners alike, or all three on
// one line up to the rounding of their coordinates. No line crosses such a patch.
bool has_zero_area(const vec3 corners[3]);

}  // namespace dravost
