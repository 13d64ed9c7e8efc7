// The engine's settings: their defaults and reading the settings file.
#pragma once
#include <cstdint>
#include <string>

#include "dravost/settings_text.h"

namespace dravost {

// The values of the implement setting: how the contact step moves the points.
constexpr int32_t implement_along_centre = 0;       // each point along the direction to the planet centre
constexpr int32_t implement_tilt_compensated = 1;   // compensated for the tilt of the points' plane

struct engine_settings {
    double ugvspd = 0.5;        // how far one contact step may lift the points above the vessel
    double pleps = 1000;        // stored only
    std::string cfgdir = "dravost\\";  // stored only; the control panel's surface root
    double acceps = 0.01;       // accuracy step for elevations and touchdown points
    double altlimit = 50000;    // altitude at and above which the ordinary query looks at nothing
    bool spherelock = true;     // never rest the vessel's origin below the mean sphere
    bool checklimit = true;     // test a patch only inside its bounding box
    bool vtilt = false;         // read and then always cleared
    int32_t implement = 0;      // how the contact step moves the points (0 or 1)
    double ray_start = 1000;    // height above the queried altitude where the query's ray starts
};

// The lines of a parsed settings text put in force over the current values;
// unknown keys are ignored and a repeated key takes its last value.
void apply_settings(engine_settings& s, const parsed_lines& lines);
// Defaults, then the settings file at the path if it exists, then vtilt cleared.
engine_settings read_settings_file(const std::string& path);

}  // namespace dravost
