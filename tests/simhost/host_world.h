// The test host's world and what it saw: one planet, a few vessels handed to the
// plug-in as interfaces inside vessel add-on objects, each over its own ground, the
// camera, the page modes registered, and the calls the plug-in made into the
// executable. Handles are the addresses of objects of the host, as in the
// simulator: a vessel's own record, or an object placed where a test wants its
// handle to lie.
#pragma once
#include "mfd.h"
#include "simapi.h"
#include "vessel.h"

constexpr int host_max_vessels = 8;
constexpr int host_max_modes = 4;

struct host_planet {
    char name[64];
    double radius;
    VECTOR3 gpos;
};

struct host_vessel {
    char name[64];
    char classname[64];  // empty: the vessel has no class
    double cogelev, size;
    double lon, lat, alt;  // radians, metres above the mean radius
    double ground;         // the ground's elevation above the mean radius under it (level: host_ground_at)
    double heading, pitch, bank, aoa;
    VECTOR3 td[3];
    int tdsets;    // SetTouchdownPoints calls
    int sizesets;  // SetSize calls
    VESSEL* iface;  // what the plug-in gets: the VESSEL inside an add-on object
    OBJHANDLE object;  // the simulator's object for the vessel: its handle
};

struct host_mode {
    char name[64];
    DWORD key;
    intptr_t (*msgproc)(UINT, UINT, WPARAM, LPARAM);
    int id;
    bool registered;
};

// Calls into the page base class, as the executable saw them.
struct host_page_calls {
    MFD* constructed;  // the last page constructed, with its arguments
    DWORD width, height;
    VESSEL* vessel;
    MFD* destroyed;  // the last page destroyed, and how many were
    int destructions;
    const MFD* title_page;  // the last title drawn
    char title[256];
    const MFD* base_page;  // the last base virtual called, by slot, and its argument
    int base_slot;
    uintptr_t base_argument;
};

struct host_world {
    host_planet planet;
    host_vessel vessels[host_max_vessels];
    int vessel_count;
    int focus;
    double camdist;
    host_mode modes[host_max_modes];
    int mode_count;
    int unregistered_id;  // the last mode id given to oapiUnregisterMFDMode
    HINSTANCE initlib_module;  // what InitLib received
    int module_version;        // what InitLib read from GetModuleVersion
    char date_text[32];        // what Date2Int received
    int stray_calls;  // calls with an object or handle the host never handed out
    int ground_calls;  // oapiGetAltitude calls for the altitude above the ground
    int elevation_calls;  // oapiSurfaceElevation calls (the engine asking, through the plug-in)
    host_page_calls pages;
};

extern host_world host;

// A vessel standing level on the sphere with the default touchdown points of its
// class (none when cls is null); longitude and latitude in degrees.
host_vessel host_make_vessel(const char* name, const char* cls, double cog, double size, double lon_deg,
                             double lat_deg);
// Adds a vessel, handed to modules inside a vessel add-on object; its handle is
// v.object, or its own record when that is null. Answers its index.
int host_add_vessel(const host_vessel& v);
OBJHANDLE host_vessel_handle(int index);
OBJHANDLE host_planet_handle();
// The ground's elevation above the mean radius at a place (radians): that of the
// vessel standing nearest, when one stands within 25 m, else 0 (the mean sphere).
double host_ground_at(double lon, double lat);
// The world update between the pre-step and the post-step: every vessel comes to
// rest on the ground with its lowest touchdown point (the vessels stand level).
void host_update_world();
// One frame as the simulator runs it, calling what the plug-in exports: pre-step,
// the world update, post-step, and an older host's opcTimestep after it when asked.
// Frame n runs from (n - 1) dt to n dt, dt 0.05 s.
void host_run_frame(HMODULE plugin, int frame, bool also_timestep);
