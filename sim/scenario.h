// A scenario of the stand-in simulator: the world it starts from and how long it
// runs, read from a plain-text file (format in the README).
#pragma once
#include <string>
#include <vector>

#include "world.h"

namespace qvsim {

struct scenario_vessel {
    qvhost::vessel_record vessel;  // as it enters the world (angles in radians)
    double speed = 0;              // ground speed along the heading, m/s
};

struct scenario {
    std::vector<qvhost::planet_record> planets;
    std::vector<scenario_vessel> vessels;
    std::vector<qvhost::ground_shape> ground;  // every planet's (angles in radians)
    // The ground functions of today's simulator, or an older one's: absent.
    qvhost::ground_functions ground_functions = qvhost::ground_functions::answering;
    std::string focus;        // name of the focus vessel; the first vessel when empty
    double camera = 50;       // camera distance to the focus vessel
    int steps = 100;
    double dt = 0.1;          // step length, seconds
    int every = 10;           // print every this many steps
};

// Reads a scenario text; on a fault returns false with a message naming the line.
bool parse_scenario(const std::string& text, scenario& out, std::string& error);
// Reads a scenario file.
bool load_scenario(const std::string& path, scenario& out, std::string& error);

}  // namespace qvsim
