// The surface catalogue: a planet's manifest and surface definition files.
#pragma once
#include <cstdint>

// Loads the surfaces of a planet just appended to the planet table.
void loadsurfaces(int32_t planet);
