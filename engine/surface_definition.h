// Surface definition files: the placement values their keys set, and the record of
// one file being processed, which the key handler, the block and mesh readers and
// the patch placement all work on. Loading a file is a function of the planet and
// the file's text: it appends the file's triangles to a patch table and answers the
// surface they make.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine_state.h"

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
    std::vector<patch_record>* patches = nullptr;  // the table its patches go to
};

// Loads one definition file's text for a planet: its triangles are appended to
// the patch table, and the surface they form is answered (its range and bounds).
surface_record load_surface_text(int32_t planet, double radius, const std::string& text,
                                 std::vector<patch_record>& patches);
// The same for a file by path; a file that cannot be read is a surface without
// patches.
surface_record load_surface_file(int32_t planet, double radius, const std::string& path,
                                 std::vector<patch_record>& patches);

}  // namespace dravost
