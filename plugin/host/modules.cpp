// Loading a plug-in module the way the simulator does (its glue calls InitLib, which
// reads the module's version and calls InitModule), calling its per-step callbacks,
// and the page modes it registered.
#include "dynamic_library.h"
#include "world_state.h"

namespace {

using entryfn = void (*)(HINSTANCE);
using stepfn = void (*)(double, double, double);

// The module's step callback of that name, or null.
stepfn step_entry(void* lib, const char* name) { return reinterpret_cast<stepfn>(library_entry(lib, name)); }

// The callbacks are null whenever no module is loaded (unloading clears them).
void call_step(stepfn step, double simt, double simdt, double mjd) {
    if (step) step(simt, simdt, mjd);
}

}  // namespace

void InitLib(HINSTANCE hModule) {
    void* lib = reinterpret_cast<void*>(hModule);
    auto version = reinterpret_cast<int (*)()>(library_entry(lib, "GetModuleVersion"));
    world.module_version = version ? version() : 0;
    auto init = reinterpret_cast<entryfn>(library_entry(lib, "InitModule"));
    if (!init) init = reinterpret_cast<entryfn>(library_entry(lib, "opcDLLInit"));
    world.module_started = init != nullptr;
    if (init) init(hModule);
}

bool hostLoadModule(const char* path) {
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

int hostModuleVersion() { return world.module_version; }

void hostPreStep(double simt, double simdt, double mjd) { call_step(world.pre_step, simt, simdt, mjd); }
void hostPostStep(double simt, double simdt, double mjd) { call_step(world.post_step, simt, simdt, mjd); }
void hostTimestep(double simt, double simdt, double mjd) { call_step(world.time_step, simt, simdt, mjd); }

void hostUnloadModule() {
    if (!world.module) return;
    library_close(world.module);
    world.module = nullptr;
    world.pre_step = world.post_step = world.time_step = nullptr;
}

int hostModeCount() {
    int n = 0;
    for (const hostmode& m : world.modes) n += m.registered ? 1 : 0;
    return n;
}

// Index-th registered mode.
static const hostmode* registeredmode(int index) {
    for (const hostmode& m : world.modes)
        if (m.registered && index-- == 0) return &m;
    return nullptr;
}

const char* hostModeName(int index) {
    const hostmode* m = registeredmode(index);
    return m ? m->name.c_str() : nullptr;
}

DWORD hostModeKey(int index) {
    const hostmode* m = registeredmode(index);
    return m ? m->key : 0;
}
