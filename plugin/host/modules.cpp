// Loading a plug-in module the way the simulator does (its glue calls InitLib, which
// reads the module's version and calls InitModule), calling its per-step callbacks,
// and the page modes it registered.
#include "dynamic_library.h"
#include "world_state.h"

namespace {

using module_entry_fn = void (*)(HINSTANCE);
using step_fn = void (*)(double, double, double);

// The module's step callback of that name, or null.
step_fn step_entry(void* lib, const char* name) { return reinterpret_cast<step_fn>(library_entry(lib, name)); }

// The callbacks are null whenever no module is loaded (unloading clears them).
void call_step(step_fn step, double simt, double simdt, double mjd) {
    if (step) step(simt, simdt, mjd);
}

}  // namespace

void InitLib(HINSTANCE hModule) {
    void* lib = reinterpret_cast<void*>(hModule);
    auto version = reinterpret_cast<int (*)()>(library_entry(lib, "GetModuleVersion"));
    qvhost::world.module_version = version ? version() : 0;
    auto init = reinterpret_cast<module_entry_fn>(library_entry(lib, "InitModule"));
    if (!init) init = reinterpret_cast<module_entry_fn>(library_entry(lib, "opcDLLInit"));
    qvhost::world.module_started = init != nullptr;
    if (init) init(hModule);
}

namespace qvhost {

bool load_module(const char* path) {
    if (world.module || !path) return false;
    world.module_started = false;
    world.module_version = 0;
    void* lib = library_open(path);
    if (!lib) return false;
    if (!world.module_started) {
        library_close(lib);
        return false;
    }
    world.module = lib;
    // Looked up once, as a simulator does: a lookup per step would cost the process
    // an allocation whenever the module lacks the name.
    world.pre_step = step_entry(lib, "opcPreStep");
    world.post_step = step_entry(lib, "opcPostStep");
    world.time_step = step_entry(lib, "opcTimestep");
    return true;
}

int module_version() { return world.module_version; }

void run_pre_step(double simt, double simdt, double mjd) { call_step(world.pre_step, simt, simdt, mjd); }
void run_post_step(double simt, double simdt, double mjd) { call_step(world.post_step, simt, simdt, mjd); }
void run_timestep(double simt, double simdt, double mjd) { call_step(world.time_step, simt, simdt, mjd); }

void unload_module() {
    if (!world.module) return;
    library_close(world.module);
    world.module = nullptr;
    world.pre_step = world.post_step = world.time_step = nullptr;
}

int mode_count() {
    int n = 0;
    for (const page_mode& m : world.modes) n += m.registered ? 1 : 0;
    return n;
}

namespace {

// Index-th registered mode.
const page_mode* registered_mode(int index) {
    for (const page_mode& m : world.modes)
        if (m.registered && index-- == 0) return &m;
    return nullptr;
}

}  // namespace

const char* mode_name(int index) {
    const page_mode* m = registered_mode(index);
    return m ? m->name.c_str() : nullptr;
}

DWORD mode_key(int index) {
    const page_mode* m = registered_mode(index);
    return m ? m->key : 0;
}

}  // namespace qvhost
