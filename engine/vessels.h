// Vessel classes, the class cache and the registered-vessel table: where the contact
// step's starting touchdown points and its change-detection copies live.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "geometry.h"

namespace dravost {

int32_t find_class(std::string_view name);
// Class half of setfor: the index of the class record for the name, appended with
// its default touchdown points (and its cache element) when the class is new.
int32_t ensure_class(std::string_view name, double cogelev, double vsize);

// The record a handle names: the last one registered for it; -1 when there is none
// or the engine is not initialised. The contact step and the exports both use it,
// so a handle registered twice is one vessel to both.
int32_t find_vessel(uint32_t handle);
// Appends a registration with the default points; answers its index.
int32_t register_vessel(uint32_t handle);
// New starting points and COG elevation for a record; its change-detection copy
// becomes the points rounded to the accuracy step.
void set_touchdown_points(int32_t index, const vec3 td[3], double cogelev);

}  // namespace dravost
