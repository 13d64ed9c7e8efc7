// The surface catalogue: a planet's manifest names its active surfaces, each a
// surface definition file in the planet's folder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine_state.h"

namespace dravost {

// Loads the surfaces of a planet (its index, name and radius) from
// "dravost\<name>\manifest.qvres": every listed definition file that exists, in
// manifest order, appended to the surface table with its patches.
void load_planet_surfaces(int32_t planet, const std::string& name, double radius,
                          std::vector<surface_record>& surfaces, std::vector<patch_record>& patches);

// Loads the surfaces of the planet just appended to the engine's planet table into
// the engine's tables and indexes them for the elevation query (the planet half of
// setfor).
void load_planet(int32_t planet);

}  // namespace dravost
