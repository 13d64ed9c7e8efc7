// A scenario's world in the stand-in's layer (world.h): built from the scenario,
// and updated in each step, where scripted paths and speed changes meet the physics.
#pragma once
#include <vector>

#include "physics.h"
#include "scenario.h"

namespace qvsim {

// Empties the layer's world and builds the scenario's in it: planets, ground,
// vessels (each put on its path when that starts at step 0), the focus and the
// camera; one motion per vessel, in the scenario's order.
void build_world(const scenario& s, std::vector<motion>& motions);

// The world update of a step (from 1), in dt seconds: each vessel takes its ground
// speed for the step; one whose path covers the step is put where the path says
// (resting on what is under it where the path gives no altitude, its ground speed
// moving it no further); every other vessel moves by the physics.
void update_world(const scenario& s, int step, double dt, std::vector<motion>& motions);

}  // namespace qvsim
