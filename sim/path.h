// Scripted motion of a scenario's vessels: the pose a vessel's path gives it at a
// step, interpolated between its keyframes, and its ground speed at a step.
#pragma once
#include <vector>

#include "scenario.h"

namespace qvsim {

// A pose on a path, angles in radians (the heading in [0, 2 pi)).
struct path_pose {
    double lon = 0, lat = 0;
    bool has_alt = false;  // false: the vessel rests on what is under it
    double alt = 0;        // above the mean sphere, when has_alt
    double heading = 0, pitch = 0, bank = 0;
};

// Whether the path sets the vessel's pose at this step (from its first keyframe's
// step to its last, both included), and that pose: at a keyframe's step the
// keyframe's; between two keyframes each value linear in the step, the heading
// turning the short way round (exactly half a turn: with the heading rising); the
// altitude there only when both keyframes give one.
bool pose_on_path(const std::vector<path_key>& path, int step, path_pose& out);

// The vessel's ground speed in the world update of a step: its last speed change
// at or before that step, else the speed of its vessel line.
double speed_at(const scenario_vessel& v, int step);

}  // namespace qvsim
