// Checking the Vessels folder, the surfaces vessels carry: has the engine load it
// (its public load_vessel_surfaces, the step of its own initqv), takes what the
// loader skipped or ignored, and adds what the lines and the loaded classes show.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "dravost/vessel_surfaces.h"
#include "problems.h"

namespace qvcheck {

// One loaded definition, in the vessel's frame: x right, y up, z forward, metres
// from the centre of gravity.
struct carried_summary {
    std::string file;        // its definition file
    std::string class_name;  // the class that carries it; empty when the file names none
    int32_t patches = 0;
    double x[2] = {0, 0}, y[2] = {0, 0}, z[2] = {0, 0};  // the corners' least and greatest
    double window[2] = {0, 0};                           // the least psa and the greatest pea
};

struct vessels_report {
    std::vector<std::string> classes;       // the classes that carry surfaces, in loading order
    std::vector<carried_summary> surfaces;  // in loading order
    problem_list problems;                  // by file and line, as for a planet
    problem_list notes;                     // what may be meant so (a class the simulator folder lacks)
};

struct checked_vessels {
    vessels_report report;
    dravost::vessel_surfaces loaded;
};

// The Vessels folder's manifest, as the system writes it.
std::string vessels_manifest_path();

// The vessel class file a class name stands for: Config\Vessels\<class>.cfg.
std::string vessel_class_file(const std::string& class_name);

// Loads the Vessels folder from the working directory (the simulator's main folder)
// with the engine's loader and reports it.
checked_vessels check_vessels();

}  // namespace qvcheck
