// The one panel state of the process: the working settings, the planet and surface
// lists, the current planet and the window's controls.
#pragma once
#include <string>
#include <vector>

#include "ui/ui.h"

// The eight settings the panel edits, with their start values.
struct panelsettings {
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
struct panelcontrols {
    uictl form = -1;
    uictl editbox[5] = {-1, -1, -1, -1, -1};  // EditBox1 .. EditBox5
    uictl save = -1, checklimit = -1, tilting = -1, spherelock = -1;
    uictl exitbutton = -1;
    uictl planetlist = -1, inactivelist = -1, activelist = -1;
    uictl toinactive = -1;  // "-->"
    uictl toactive = -1;    // "<--"
};

struct panelstate {
    panelsettings set;
    name_list planets;   // the surface root's subfolders, lower-cased, as scanned at start-up
    name_list manifest;  // the current planet's manifest lines whose definition file exists
    name_list active;
    name_list inactive;
    int curplanet = -1;
    panelcontrols ui;
};

extern panelstate pnl;

// Back to the start values (a new process, for tests).
void panel_reset();
