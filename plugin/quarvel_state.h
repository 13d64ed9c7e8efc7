// The plug-in's one module state, quarvel::plugin: what must outlive a simulation
// step. The page mode, the bound engine, the simulator's ground functions and save
// mode live from InitModule to ExitModule; the planets met in the vessel loop are
// what the ground handed to the engine answers by name; the page figures and the
// step's counts are what the "3D Surface" page shows. Everything a step builds for
// one vessel lives in that vessel's call (vessel_loop.cpp).
#pragma once
#include "dravost/engine_contract.h"
#include "ground.h"

namespace quarvel {

// The most planets whose ground the engine can ask about by name: more than a
// session's vessels ever stand on.
constexpr int max_known_planets = 32;

// A planet a vessel of the session referred to: its name as the simulator gives it
// (256 bytes, unterminated when that long) and its handle.
struct known_planet {
    char name[qvnamelen];
    OBJHANDLE handle;
};

// The host's per-step callback that runs the step loop.
enum class step_callback { none, post_step, timestep };

struct plugin_state {
    int mode_id = -1;                // the id the simulator gave the "3D Surface" mode
    void* engine_library = nullptr;  // the loaded engine, or none
    maincall_fn maincall = nullptr;  // the bound entries, each may be none
    initqv_fn initqv = nullptr;
    setfor_fn setfor = nullptr;
    funcs_fn funcs = nullptr;
    VSSetGround_fn set_ground = nullptr;  // optional: an engine without it takes no ground
    // The simulator's oapiGetAltitude, found at start-up; none in an older simulator.
    oapi_get_altitude_fn ground_altitude = nullptr;
    // The simulator's oapiSurfaceElevation, found likewise; the engine gets the
    // ground through it (ground_handover.h).
    oapi_surface_elevation_fn surface_elevation = nullptr;
    known_planet planets[max_known_planets] = {};
    int planet_count = 0;
    bool save_mode = false;          // apply every answer whose status is not unknown
    step_callback step_driver = step_callback::none;  // the first one the host called

    // Page figures of the focus vessel: its last answer whose status is not unknown.
    // The elevation is the answer's rest altitude plus the ground's elevation above
    // the mean sphere under the vessel at that step, so that the page's figures all
    // stand above the mean sphere.
    double page_elevation = 0;
    double page_heading = 0;
    double page_cog_elevation = 0;
    int32_t step_tests = 0;    // triangle tests over the vessels of the last step
    int32_t step_patches = 0;  // the patch count of the last answer of the last step
};

extern plugin_state plugin;

}  // namespace quarvel
