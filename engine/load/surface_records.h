// The records the loader makes and the elevation query reads: one per planet, one
// per surface (a definition file) and one per patch (a placed triangle). Records
// refer to each other by index; the tables only grow by appending.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "large_tables.h"
#include "math/geometry.h"

namespace dravost {

// One planet, added by the first setfor that names it.
struct planet_record {
    std::string name;  // as the simulator names it; compared exactly
    double radius = 0; // mean radius of the call that first named it
    bool sphere_surfaces = false;  // some of its surfaces stand on the mean sphere ("!sphere")
};

// Bounds of a surface that has no patch yet: no location lies inside them.
constexpr double empty_bound = 2147483647.0;

// One surface: its bounds folded in from its patches, and its patch range.
struct surface_record {
    double minlat = empty_bound, minlon = empty_bound, minalt = empty_bound;
    double maxlat = -empty_bound, maxlon = -empty_bound, maxalt = -empty_bound;
    int32_t first = 0;  // index of its first patch
    int32_t last = -1;  // index of its last patch; first - 1 when it has none
    int32_t planet = 0; // index in the planet table
    // Heights above the planet's mean sphere ("!sphere"), not above the ground under
    // each vessel.
    bool on_sphere = false;
};

// One placed triangle with its vessel-altitude window and bounding box. A triangle
// carried by a vessel keeps its corners in the vessel's frame, and has no box.
struct patch_record {
    vec3 p0, p1, p2;  // planet-centred corners, metres (a carried one's: vessel frame)
    double psa = 0, pea = 0;
    double minlat = 0, minlon = 0, minalt = 0;
    double maxlat = 0, maxlon = 0, maxalt = 0;
};

// The patch table: a million patches are over a hundred megabytes, kept in storage
// meant for big tables.
using patch_table = std::vector<patch_record, large_table_allocator<patch_record>>;

}  // namespace dravost
