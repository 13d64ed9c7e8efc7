// The plug-in's module entries: start (page mode, the simulator's ground functions,
// engine), end, the step, the end of a session, and the module version.
#include "engine_binding.h"
#include "ground_handover.h"
#include "quarvel_state.h"
#include "simulator_entry.h"
#include "surface_page.h"
#include "vessel_loop.h"

namespace quarvel {
namespace {

// The key the page mode asks for: the simulator's scan code of the L key. The
// simulator keeps L for one of its own pages, so the page gets the first free key
// of 1 to 0 instead.
constexpr DWORD page_mode_key_l = 0x26;

// Runs the step loop when the calling callback drives it. The first of the
// per-step callbacks a host calls after InitModule drives; a host that also calls
// the other one does not step twice.
void step_from(step_callback caller) {
    if (plugin.step_driver == step_callback::none) plugin.step_driver = caller;
    if (plugin.step_driver == caller) run_step();
}

}  // namespace
}  // namespace quarvel

// The entries are the simulator's (C names, global); what they do is the plug-in's.
using namespace quarvel;

DLLCLBK void InitModule(HINSTANCE /*hDLL*/) {
    static char mode_name[] = "3D Surface";
    static MFDMODESPEC mode_spec = {mode_name, page_mode_key_l, surface_page_message};
    plugin.mode_id = oapiRegisterMFDMode(mode_spec);
    plugin.save_mode = false;
    plugin.step_driver = step_callback::none;
    plugin.ground_altitude = reinterpret_cast<oapi_get_altitude_fn>(simulator_entry(oapi_get_altitude_name));
    plugin.surface_elevation =
        reinterpret_cast<oapi_surface_elevation_fn>(simulator_entry(oapi_surface_elevation_name));
    forget_planets();
    bind_engine();
    if (plugin.initqv) plugin.initqv();
}

DLLCLBK void ExitModule(HINSTANCE /*hDLL*/) {
    oapiUnregisterMFDMode(plugin.mode_id);
    plugin.ground_altitude = nullptr;
    unbind_engine();
    plugin.surface_elevation = nullptr;
    forget_planets();
}

// Today's simulator calls this after each time step, where older ones called
// opcTimestep: the vessels have their new state, and the points given now act in
// the next step.
DLLCLBK void opcPostStep(double /*simt*/, double /*simdt*/, double /*mjd*/) { step_from(step_callback::post_step); }

// The per-step callback of older simulators, also after the time step.
DLLCLBK void opcTimestep(double /*simt*/, double /*simdt*/, double /*mjd*/) { step_from(step_callback::timestep); }

// The simulator calls this when a session ends, and its planets go with it. The
// module stays loaded for the next session, where another add-on's query may make
// the engine ask about a planet's ground before the first step has noted the new
// planets: it must then find none, not the old session's handle.
DLLCLBK void opcCloseRenderViewport() { forget_planets(); }

DLLCLBK int GetModuleVersion() {
    static char date[] = "Feb  6 2005";
    static const int version = Date2Int(date);
    return version;
}
