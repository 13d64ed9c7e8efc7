// The engine's own elevation query over what qvbase wrote: a planet loaded into an
// engine of the test's own from the working directory, asked at points of a base's
// frame given in metres south and east of the base's origin.
#pragma once
#include <cstdint>
#include <string>

#include "engine_state.h"

struct engine_probe {
    dravost::engine_state engine;
    int32_t planet = -1;
    double radius = 0;
    // Loads the planet with the accuracy step the heights are rounded to.
    engine_probe(const std::string& name, double planet_radius, double accuracy_step = 1e-6);
    // The highest surface above the sphere on the vertical line through the point
    // (x metres south, z metres east) of the tangent plane at a base's location
    // (degrees), for a vessel at an altitude (the altitude windows apply).
    double height(double base_lon, double base_lat, double x, double z, double vessel_alt) const;
};

// How high a point of a base's frame (x south, y up, z east) lies above the sphere.
double radial_height(double radius, double x, double y, double z);
