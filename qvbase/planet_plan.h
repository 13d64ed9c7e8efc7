// What qvbase makes of one planet: for each of its bases the surface name, the
// definition file and the mesh files, what became of each object, and the problems
// found on the way, before anything is written.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base_surface.h"
#include "planet_bases.h"

// One problem, where it is (a system path and a line from 1, 0 for the whole file).
struct base_problem {
    std::string file;
    int32_t line = 0;
    std::string message;
    std::string kind;  // list-ends-early, not-converted, mesh-incomplete, base-dropped, no-location, no-radius
};

struct base_plan {
    std::string path;     // the base file
    std::string name;     // the base's name
    std::string surface;  // the surface qvbase writes for it; empty when it writes none
    base_conversion conversion;
};

struct planet_plan {
    planet_config config;
    std::string folder;   // the planet's folder in the engine's data folder
    std::vector<base_plan> bases;
    std::vector<base_problem> problems;
};

// The surface names a planet's meshes of qvbase start with.
std::string mesh_prefix_of(const std::string& planet);
// The planet's folder in the engine's data folder: the one there is in any letter
// case, else the one to make.
std::string engine_planet_folder(const std::string& planet);

// Converts the bases of a planet; `converted_one` is called after each base file.
planet_plan plan_planet(const planet_config& config, const std::vector<planet_base>& bases,
                        const std::function<void()>& converted_one);
