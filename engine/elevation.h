// The elevation query: how high above a planet's mean sphere the highest surface
// triangle on the vertical line through a location lies.
#pragma once
#include <cstdint>

// Height of the highest crossed triangle above the planet's radius, rounded to the
// accuracy step; 0 when nothing is crossed. Mode 0 considers only the patches whose
// altitude window holds the altitude (and nothing at or above altlimit); mode 1
// considers every patch, the altitude only placing the ray's start. Any other mode
// tests nothing and answers 0. The planet index must name a planet record. Every
// triangle test adds one to eng.testcount.
double elevation(int32_t planet, int32_t mode, double lon, double lat, double alt);
