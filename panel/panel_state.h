// The one panel state of the process, qvcontrol::panel: the working settings, the planet and surface
// lists, the current planet and the window's controls.
#pragma once
#include <string>
#include <vector>

#include "ui/ui.h"

namespace qvcontrol {

// The eight settings the panel edits, with their start values.
struct panel_settings {
    double ugvspd = 0;
    double implement = 0;
    double altlimit = 0;
    double acceps = 0;
    std::string cfgdir;
    bool spherelock = false;
    bool checklimit = false;
    bool vtilt = false;
};

// A list of names of at most 255 characters each.
using name_list = std::vector<std::string>;

// The controls the panel's actions use; the labels, group boxes and the divider are
// only created.
struct panel_controls {
    ui::control form = -1;
    ui::control edit_boxes[5] = {-1, -1, -1, -1, -1};  // EditBox1 .. EditBox5
    ui::control save = -1, check_limit = -1, tilting = -1, sphere_lock = -1;
    ui::control exit_button = -1;
    ui::control meshes_group = -1;  // its caption says whose surfaces the lists hold
    ui::control planet_list = -1, inactive_list = -1, active_list = -1;
    ui::control to_inactive = -1;  // "-->"
    ui::control to_active = -1;    // "<--"
    // The simulator's bases: the choice of planets, the two actions, qvbase's report.
    ui::control all_planets = -1, planet_shown = -1;
    ui::control make_solid = -1, remove_bases = -1;
    ui::control report = -1;
};

struct panel_state {
    panel_settings settings;
    name_list planets;   // the surface root's subfolders, lower-cased, as scanned at start-up;
                         // the Vessels folder last, spelt "Vessels"
    name_list manifest;  // the current planet's manifest lines whose definition file exists
    name_list active;
    name_list inactive;
    int current_planet = -1;
    panel_controls controls;
};

// The one panel state of the process.
extern panel_state panel;

// Back to the start values (a new process, for tests).
void reset_panel();

}  // namespace qvcontrol
