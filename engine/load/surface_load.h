// One surface definition file being processed: the placement values its keys have
// set so far, the hand-made triangle it holds open and the surface being built.
// Made by the function that loads a file and passed to the key handler, the block
// and mesh readers and the patch placement.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "cache/consulted_files.h"
#include "dravost/load_problems.h"
#include "load/surface_bounds.h"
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
    // Corners stay in a vessel's own frame (x right, y up, z forward): the surface is
    // carried by a vessel and placed on the planet each step, not at load.
    bool carried = false;
};

// A surface definition file being processed.
struct surface_load {
    int32_t planet = 0;   // index of the planet it is loaded for
    double radius = 0;    // that planet's mean radius
    placement_values place;
    bool triangle_open = false;  // a hand-made triangle between "!pstr" and "!pend"
    vec3 triangle[3];            // its corners, surface frame
    surface_record surface;      // the surface being built
    surface_bounds_fold bounds;  // its patches that may hold its latitude and longitude bounds
    patch_table* patches = nullptr;  // the table its patches go to
    load_sink sink;              // where skipped lines and triangles are told; none in the simulator
    const std::string* file = nullptr;  // the definition file's path, for those reports
    int32_t line = 0;            // the line being carried out, for those reports
    consulted_files* consulted = nullptr;  // where the files it reads are noted; none: not noted
    // A definition of the Vessels folder: the class its last "class" line names, and
    // how many such lines it has.
    std::string class_name;
    int32_t class_lines = 0;
    int32_t class_line = 0;  // the line of the last one
};

}  // namespace dravost
