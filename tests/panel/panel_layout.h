// The control panel's window as the user must see it: every control in creation
// order with its kind, parent, text, place and size. Shared by the test on the
// in-memory window and the test of the real window.
#pragma once

struct expectedcontrol {
    const char* kind;    // "groupbox", "label", "editbox", "checkbox", "button", "listbox", "raisedpanel",
                         // "radiobutton", "reportbox"
    const char* parent;  // "" for the main window, else the caption of a group box
    const char* text;
    int left, top, width, height;
};

// What the report box says before the first run of qvbase.
constexpr const char* bases_hint_text =
    "Make bases solid turns the simulator's own bases (the base files of each planet) into surfaces "
    "vessels stand on, as qvbase does; Remove base surfaces takes them out again. Other surfaces are "
    "left alone. Choose all planets or the planet shown in the list. qvbase's report appears here.";

constexpr int panel_left = 194, panel_top = 116, panel_width = 790, panel_height = 498;

constexpr expectedcontrol panel_layout[] = {
    {"groupbox", "", "Options", 3, 332, 307, 164},
    {"label", "Options", "Implementation", 7, 47, 103, 16},
    {"label", "Options", "Altitude limit", 7, 71, 58, 16},
    {"label", "Options", "Underground vspeed coefficient", 7, 23, 161, 16},
    {"label", "Options", "Config directory", 7, 117, 79, 16},
    {"label", "Options", "Collision accuracy", 7, 93, 93, 16},
    {"editbox", "Options", "EditBox1", 172, 20, 120, 20},
    {"editbox", "Options", "EditBox2", 172, 45, 120, 20},
    {"editbox", "Options", "EditBox3", 172, 67, 120, 20},
    {"editbox", "Options", "EditBox4", 172, 90, 120, 20},
    {"editbox", "Options", "EditBox5", 172, 113, 120, 20},
    {"button", "Options", "Save", 221, 140, 71, 16},
    {"checkbox", "Options", "Check Limit", 90, 140, 72, 16},
    {"checkbox", "Options", "Tilting", 168, 140, 48, 16},
    {"checkbox", "Options", "Sphere Lock", 6, 140, 83, 16},
    {"groupbox", "", "Controls", 314, 332, 213, 164},
    {"button", "Controls", "Exit", 6, 142, 201, 16},
    {"groupbox", "", "Meshes", 3, 0, 524, 331},
    {"label", "Meshes", "Active", 47, 11, 35, 16},
    {"label", "Meshes", "Inactive", 239, 12, 43, 14},
    {"label", "Meshes", "Planet (Asteroid (Whatever) )", 372, 11, 147, 16},
    {"raisedpanel", "Meshes", "", 352, 13, 6, 312},
    {"listbox", "Meshes", "", 370, 26, 145, 301},  // planets
    {"listbox", "Meshes", "", 190, 25, 150, 300},  // inactive
    {"listbox", "Meshes", "", 4, 26, 150, 300},    // active
    {"button", "Meshes", "-->", 157, 126, 30, 36},
    {"button", "Meshes", "<--", 157, 163, 30, 36},
    {"groupbox", "", "Simulator bases", 531, 0, 256, 496},
    {"radiobutton", "Simulator bases", "All planets", 8, 16, 100, 16},
    {"radiobutton", "Simulator bases", "The planet shown", 112, 16, 136, 16},
    {"button", "Simulator bases", "Make bases solid", 8, 36, 118, 20},
    {"button", "Simulator bases", "Remove base surfaces", 130, 36, 118, 20},
    {"reportbox", "Simulator bases", bases_hint_text, 8, 62, 240, 426},
};
