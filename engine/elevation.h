// The elevation query: how high above a planet's mean sphere the highest surface
// triangle on the vertical line through a location lies.
#pragma once
#include <cstdint>

#include "geometry.h"

namespace dravost {

// What one query found, and the work it took.
struct elevation_result {
    double height;   // above the planet's radius, rounded to the accuracy step; 0 when nothing is crossed
    int32_t tests;   // triangle tests made
};

// Mode 0 considers only the patches whose altitude window holds the altitude (and
// nothing at or above altlimit); mode 1 considers every patch, the altitude only
// placing the ray's start. Any other mode tests nothing and answers 0. The planet
// index must name a planet record.
elevation_result elevation(int32_t planet, int32_t mode, double lon, double lat, double alt);

// The planet-centred point at a latitude, longitude and distance from the centre
// that every query's line starts from.
vec3 point_at(double lat, double lon, double rho);

// The same answer by the plain scan of every patch of every qualifying surface: the
// reference the query is tested against.
elevation_result elevation_scan(int32_t planet, int32_t mode, double lon, double lat, double alt);

}  // namespace dravost
