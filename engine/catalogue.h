// The surface catalogue: a planet's manifest and surface definition files, and the
// placement values in force while one definition file is processed.
#pragma once
#include <cstdint>
#include <string>

// Where the triangles of the definition file being processed go. Set to these
// defaults at the start of every file, changed by its keys in file order, read
// (and, in planet mode, overwritten) by finishpatch.
struct placetyp {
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

// The placement values of the file being processed.
extern placetyp place;

// The text with its ASCII capitals made small (manifest lines).
std::string lowerascii(const std::string& s);

// Loads the surfaces of a planet just appended to the planet table.
void loadsurfaces(int32_t planet);
