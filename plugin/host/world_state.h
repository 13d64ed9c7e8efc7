// The one world state of the stand-in simulator, inside its library: planets,
// vessels with their interfaces, the ground, focus, camera, registered page modes,
// the loaded module, the last repaint and the message boxes. Handles encode table
// indices.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "world.h"

namespace qvhost {

// A page mode as a plug-in registered it.
struct page_mode {
    std::string name;
    DWORD key;
    intptr_t (*msgproc)(UINT, UINT, WPARAM, LPARAM);
    bool registered;
};

// An open page: its mode (an index of modes) and its display.
struct shown_page {
    MFD* page;
    size_t mode;
    UINT mfd;
};

struct shown_message {
    std::string text;
    std::string caption;
};

struct world_state {
    std::vector<planet_record> planets;
    std::vector<vessel_record> vessels;
    std::vector<std::unique_ptr<VESSEL>> interfaces;  // index-parallel to vessels
    std::vector<ground_shape> ground;                  // every planet's, in the order added
    ground_functions ground_answers = ground_functions::answering;
    int focus = -1;
    double camera_distance = 1;
    std::vector<page_mode> modes;    // the mode id is the index
    std::vector<shown_page> pages;   // open pages
    void* module = nullptr;          // the loaded plug-in library
    bool module_started = false;     // InitLib found and called the module's InitModule
    int module_version = 0;          // what InitLib read from GetModuleVersion
    // The module's per-step callbacks, looked up once when it is loaded (null: it
    // exports none of that name).
    void (*pre_step)(double, double, double) = nullptr;
    void (*post_step)(double, double, double) = nullptr;
    void (*time_step)(double, double, double) = nullptr;
    std::vector<hosttext> drawn;  // texts of the last repaint
    std::vector<shown_message> messages;
    message_box_handler box_handler = nullptr;
};

extern world_state world;

// The handle of the planet or vessel at a table index.
OBJHANDLE encode_planet_handle(int index);
OBJHANDLE encode_vessel_handle(int index);
// Index of the planet or vessel a handle names, or -1.
int planet_index_of(OBJHANDLE h);
int vessel_index_of(OBJHANDLE h);

}  // namespace qvhost
