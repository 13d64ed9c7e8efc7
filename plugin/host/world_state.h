// The one world state of the stand-in simulator, inside its library: planets,
// vessels with their interfaces, focus, camera, registered page modes, the loaded
// module, the last repaint and the message boxes. Handles encode table indices.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "world.h"

struct hostmode {
    std::string name;
    DWORD key;
    intptr_t (*msgproc)(UINT, UINT, WPARAM, LPARAM);
    bool registered;
};

// An open page: its mode (an index of modes) and its display.
struct hostpage {
    MFD* page;
    size_t mode;
    UINT mfd;
};

struct hostmessage {
    std::string text;
    std::string caption;
};

struct hostworld {
    std::vector<hostplanet> planets;
    std::vector<hostvessel> vessels;
    std::vector<std::unique_ptr<VESSEL>> interfaces;  // index-parallel to vessels
    int focus = -1;
    double camdist = 1;
    std::vector<hostmode> modes;  // the mode id is the index
    std::vector<hostpage> pages;  // open pages
    void* module = nullptr;       // the loaded plug-in library
    bool module_started = false;  // InitLib found and called the module's InitModule
    int module_version = 0;       // what InitLib read from GetModuleVersion
    // The module's per-step callbacks, looked up once when it is loaded (null: it
    // exports none of that name).
    void (*pre_step)(double, double, double) = nullptr;
    void (*post_step)(double, double, double) = nullptr;
    void (*time_step)(double, double, double) = nullptr;
    std::vector<hosttext> drawn;  // texts of the last repaint
    std::vector<hostmessage> messages;
    hostboxhandler boxhandler = nullptr;
};

extern hostworld world;

OBJHANDLE planethandle(int index);
OBJHANDLE vesselhandle(int index);
// Index of the planet or vessel a handle names, or -1.
int planetindex(OBJHANDLE h);
int vesselindex(OBJHANDLE h);
