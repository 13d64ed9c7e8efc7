// Small planets for the contact tests, built straight into the engine's tables:
// surfaces made of level square pads or single triangles, with the boxes and
// surface bounds worked out the way loading a planet works them out.
#pragma once
#include <cstdint>
#include <string>

#include "dravost/records.h"
#include "math/geometry.h"
#include "text/settings.h"

using namespace dravost;

// The radius of the test planets: large enough that a pad of a few metres is flat
// to well within the accuracy step.
constexpr double testradius = 1e6;
constexpr double pi = 3.14159265358979323846;
// Where the pads of most tests lie.
constexpr double padlat = 0.3;
constexpr double padlon = 0.5;

// The engine initialised afresh, its settings changed by `settings` if given, then
// planet "Vesta" (radius testradius) and class "X" (COG elevation 2, size 10) made
// known through setfor, as the plug-in would.
void freshvesta(void (*settings)(engine_settings&) = nullptr);
// Appends a planet record; answers its index.
int32_t addplanet(const std::string& name, double radius = testradius);
// Appends a surface of the planet without patches; the patches added next belong to it.
int32_t addsurface(int32_t planet);
// Appends a patch to the last surface, its box and the surface's bounds worked out
// from its corners; answers its index.
int32_t addpatch(const vec3& c1, const vec3& c2, const vec3& c3, double psa, double pea);
// A level square, 2*half metres across, centred at (lat, lon) at a height above the
// sphere: two patches in a new surface, split along the diagonal from its south-west
// to its north-east corner. Answers the surface's index.
int32_t addpad(int32_t planet, double lat, double lon, double height, double psa, double pea,
               double half = 10);

// The planet-centred point at a latitude, longitude and height above the radius.
vec3 pointabove(int32_t planet, double lat, double lon, double height);

// A location given as metres north and east of (lat, lon) on a test planet.
struct location {
    double lat, lon;
};
location offset(double lat, double lon, double north, double east, double radius = testradius);
// The location on the standard pad where most tests stand: off its diagonal.
location onpad();

// A maincall record for a vessel of class "X" on "Vesta" at a location and altitude,
// with the planet centre straight below it unless given.
maincalltyp vestavessel(uint32_t handle, double alt, location at, const v3typ& centre);
maincalltyp vestavessel(uint32_t handle, double alt, location at);
