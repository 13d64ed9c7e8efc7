// Checking a planet: has the engine load its manifest, definition files and meshes
// (its public load_planet, the steps of the engine's own first setfor), takes what
// the loader skipped, and adds what the lines and the loaded surfaces show.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "dravost/planet_surfaces.h"
#include "problems.h"

namespace qvcheck {

// One loaded surface, as an author wants to see it.
struct surface_summary {
    std::string file;     // its definition file
    int32_t patches = 0;
    double lat[2] = {0, 0}, lon[2] = {0, 0};  // the engine's bounds, degrees
    double alt[2] = {0, 0};                   // the corners' altitudes above the radius, metres
    double window[2] = {0, 0};                // the least psa and the greatest pea of its patches
};

struct planet_report {
    std::string planet;
    double radius = 0;
    // Where the radius came from: the command line, the simulator's planet file, or
    // qvcheck's table; the file's path when it is the planet file.
    enum class radius_source { unsaid, option, planet_file, table } radius_from = radius_source::unsaid;
    std::string radius_file;
    std::vector<surface_summary> surfaces;  // in loading order, as the engine's surface table
    problem_list problems;                  // by file (the manifest, then each definition file and its meshes) and line
};

// A planet as the engine would hold it after its initqv and first setfor: the
// settings of the folder and the planet's surfaces loaded and indexed, so a map
// drawn from them asks the query exactly what a vessel would; and the report on it.
struct checked_planet {
    planet_report report;
    dravost::planet_surfaces loaded;
};

// The manifest's path of a planet, as the system writes it.
std::string planet_manifest_path(const std::string& planet);

// Loads the planet from the working directory (the simulator's main folder) with the
// engine's loader and reports it.
checked_planet check_planet(const std::string& planet, double radius);

}  // namespace qvcheck
