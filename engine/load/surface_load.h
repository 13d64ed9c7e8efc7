// One surface definition file being processed: the placement values its keys have
// set so far, the hand-made triangle it holds open and the surface being built.
// Made by the function that loads a file and passed to the key handler, the block
// and mesh readers and the patch placement.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "dravost/load_problems.h"
#include "load/surface_records.h"

namespace dravost {

// Where the triangles of a definition file go. Set to these defaults at the start
// of every file, changed by its keys in file order, read (and, in planet mode,
// overwritten) when a triangle is placed.
struct placement_values {
    double baselon = 0;  // radians
    double baselat = 0;  // radians
    double xoff = 0;     // metres, along the surface frame's x (toward decreasing latitude)
    double yoff = 0;     // metres, along its y (toward increasing longitude)
    double palt = 0;     // metres, along its z (up)
    double rot = 0;      // radians, about its z
    double scalex = 1, scalez = 1, scaley = 1;
    double psa = 0, pea = 0;  // the patches' vessel-altitude window
    bool planetmode = false;  // corners are planet-centred directions in radii
};

// A surface definition file being processed.
struct surface_load {
    int32_t planet = 0;   // index of the planet it is loaded for
    double radius = 0;    // that planet's mean radius
    placement_values place;
    bool triangle_open = false;  // a hand-made triangle between "!pstr" and "!pend"
    vec3 triangle[3];            // its corners, surface frame
    surface_record surface;      // the surface being built
    patch_table* patches = nullptr;  // the table its patches go to
    load_sink sink;              // where skipped lines and triangles are told; none in the simulator
    const std::string* file = nullptr;  // the definition file's path, for those reports
    int32_t line = 0;            // the line being carried out, for those reports
};

}  // namespace dravost
