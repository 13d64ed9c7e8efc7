// The elevation query's answer: whether a surface lies under the location, which
// surface and patch its highest crossing belongs to, how high that is, the triangle
// tests it took, and the vessel that carries that surface when a vessel does. A
// height of 0 alone says nothing: `hit` tells a surface at the mean sphere from no
// surface.
#pragma once
#include <cstdint>

#include "dravost/records.h"

namespace dravost {

struct elevation_result {
    bool hit = false;      // a patch crosses the location's vertical line
    int32_t surface = -1;  // index in the surface table of the highest crossing's surface; -1 when none
    int32_t patch = -1;    // index in the patch table of that crossing's patch; -1 when none
    double height = 0;     // above the planet's radius, rounded to the accuracy step; 0 when nothing is hit
    int32_t tests = 0;     // triangle tests made
    // A surface carried by a vessel: `surface` and `patch` then index the carried
    // definitions and their patches (dravost/vessel_surfaces.h), and `carrier` is the
    // handle of the vessel that carries it.
    bool carried = false;
    vhandletyp carrier = 0;
};

}  // namespace dravost
