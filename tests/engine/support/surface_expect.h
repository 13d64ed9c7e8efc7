// What the surface tests compare against: corners placed and boxes formed with plain
// double trigonometry from the closed formulas (rotation, scale, offsets, then the
// net effect of lifting onto the sphere and turning to the base point), independent
// of the engine's step-by-step x87 path; and a helper that loads a planet by setfor.
#pragma once
#include <string>

#include "engine_state.h"

using namespace dravost;

// Placement of one definition file, as a test writes it (angles in degrees).
struct placement {
    double lon = 0, lat = 0;  // base point
    double xoff = 0, yoff = 0, palt = 0;
    double rot = 0;
    double sx = 1, sy = 1, sz = 1;  // along the surface frame's x, y and z
    bool planetmode = false;
};

// A corner (x, y, z of the surface frame) placed on a planet of radius r.
vec3 placed(const placement& pl, double r, double x, double y, double z);

// Latitude/longitude/altitude box of the points of a triangle's rim, its corners
// and points all along its edges (planet-centred), before the date-line and pole
// rules; the altitude with a radius of margin.
struct boxtyp {
    double minlat, minlon, minalt, maxlat, maxlon, maxalt;
};
boxtyp trianglebox(const vec3& a, const vec3& b, const vec3& c, double r);

// Runs setfor for the planet with the given radius (a vessel of class "probe").
void loadplanet(const std::string& planet, double radius);

// The surfaces of a planet (indices into the surface table).
std::vector<int> surfacesof(const std::string& planet);

constexpr double pi = 3.14159265358979323846;
