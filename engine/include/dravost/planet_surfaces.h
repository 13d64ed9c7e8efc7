// A planet's surfaces loaded by the engine into a state of their own, for our own
// tools: what was loaded (each surface with its file, bounds and patch range, each
// patch's corners and altitude window) and what the loader skipped on the way.
// The loading is the engine's own (the same steps the first setfor of a planet
// takes); the query over it is dravost/query.h.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dravost/geometry.h"
#include "dravost/load_problems.h"
#include "dravost/names.h"

namespace dravost {

// One surface as the engine holds it: the definition file it came from (a system
// path below the simulator's main folder), its bounds (radians; altitudes in
// metres above the radius) and its patches, first to last in the patch table
// (last < first when it has none).
struct surface_info {
    std::string file;
    double minlat = 0, maxlat = 0, minlon = 0, maxlon = 0, minalt = 0, maxalt = 0;
    int32_t first_patch = 0, last_patch = -1;
    bool on_sphere = false;  // its heights stand above the mean sphere ("!sphere"), not the ground
};

// One patch (a placed triangle): planet-centred corners in metres, and the window
// of vessel altitudes it counts for.
struct patch_info {
    vec3 p0, p1, p2;
    double psa = 0, pea = 0;
};

// The engine's own state behind a planet_surfaces (its settings, tables and query
// index); only the engine reads it.
struct loaded_engine;

struct planet_surfaces {
    std::string planet;
    double radius = 0;
    std::vector<surface_info> surfaces;  // in loading order: the engine's surface table
    std::vector<load_problem> problems;  // what the loader skipped or ignored, in the order it met them
    std::shared_ptr<const loaded_engine> engine;
};

// Loads the planet's surfaces from the working directory (the simulator's main
// folder) as the engine inside the simulator does on the planet's first setfor,
// with the settings of the given file (the engine's own by default). A planet with
// no manifest has no surfaces.
planet_surfaces load_planet(const std::string& planet, double radius,
                            const std::string& settings_path = DRAVOST_SETTINGS_PATH);

// The number of patches loaded, and one of them (0 <= index < patch_count).
int32_t patch_count(const planet_surfaces& loaded);
patch_info patch_at(const planet_surfaces& loaded, int32_t index);

}  // namespace dravost
