// A scenario of the stand-in simulator: the world it starts from and how long it
// runs, read from a plain-text file (format in the README).
#pragma once
#include <string>
#include <vector>

#include "world.h"

namespace qvsim {

// A keyframe of a vessel's scripted path: its pose after the world update of a
// step (step 0: as the world starts). Angles in degrees as written, so that the
// heading's short way round is exact; the altitude above the mean sphere, or none:
// the vessel rests on what is under it.
struct path_key {
    int step = 0;
    double lon = 0, lat = 0;  // degrees
    bool has_alt = false;
    double alt = 0;           // metres, when has_alt
    double heading = 0, pitch = 0, bank = 0;  // degrees
};

// A vessel's ground speed from a step on (from that step's world update).
struct speed_change {
    int step = 0;
    double speed = 0;  // m/s along the heading
};

struct scenario_vessel {
    qvhost::vessel_record vessel;  // as it enters the world (angles in radians)
    double speed = 0;              // ground speed along the heading, m/s
    std::vector<path_key> path;    // its keyframes, in step order
    std::vector<speed_change> speeds;  // in step order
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
