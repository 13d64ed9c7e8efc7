// The surfaces vessels carry, loaded by the engine from the Vessels folder into a
// state of their own, for our own tools: each definition with its file, the class
// that carries it and its patches (corners in the vessel's own frame: x right, y
// up, z forward, metres), what the loader skipped, and the highest triangle of a
// class seen from above in that frame.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dravost/elevation_result.h"
#include "dravost/load_problems.h"
#include "dravost/names.h"
#include "dravost/planet_surfaces.h"

namespace dravost {

// One definition of the Vessels folder as the engine holds it.
struct carried_surface_info {
    std::string file;        // its definition file (a system path below the simulator's main folder)
    std::string class_name;  // the class its last "class" line names; empty when it has none
    int32_t class_lines = 0; // how many "class" lines it has
    int32_t first_patch = 0, last_patch = -1;
};

struct loaded_vessels;

struct vessel_surfaces {
    std::vector<carried_surface_info> surfaces;  // in the manifest's order
    std::vector<load_problem> problems;          // what the loader skipped or ignored
    std::shared_ptr<const loaded_vessels> engine;
};

// Loads the Vessels folder from the working directory (the simulator's main folder)
// as initqv does, with the settings of the given file.
vessel_surfaces load_vessel_surfaces(const std::string& settings_path = DRAVOST_SETTINGS_PATH);

// The carrying classes, in the order the definitions first name them.
std::vector<std::string> carried_classes(const vessel_surfaces& loaded);

// The number of patches loaded, and one of them (corners in the vessel frame; the
// window is of a vessel's height above the carrier's origin).
int32_t patch_count(const vessel_surfaces& loaded);
patch_info patch_at(const vessel_surfaces& loaded, int32_t index);

// The class's highest triangle on the line along its y axis through (x, z) of its
// frame: `height` is that crossing's y (not rounded), `surface` and `patch` index
// the definitions and patches above. No hit for a class that carries nothing.
elevation_result class_height_at(const vessel_surfaces& loaded, const std::string& class_name, double x, double z);

}  // namespace dravost
