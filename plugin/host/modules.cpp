// Loading a plug-in module the way the simulator does, stepping it, and the page
// modes it registered.
#include "dynamic_library.h"
#include "world_state.h"

bool hostLoadModule(const char* path) {
    if (world.module || !path) return false;
    void* lib = library_open(path);
    if (!lib) return false;
    auto init = reinterpret_cast<void (*)(HINSTANCE)>(library_entry(lib, "InitModule"));
    if (!init) {
        library_close(lib);
        return false;
    }
    world.module = lib;
    init(lib);
    return true;
}

void hostTimestep(double simt, double simdt, double mjd) {
    if (!world.module) return;
    auto step = reinterpret_cast<void (*)(double, double, double)>(library_entry(world.module, "opcTimestep"));
    if (step) step(simt, simdt, mjd);
}

void hostUnloadModule() {
    if (!world.module) return;
    library_close(world.module);
    world.module = nullptr;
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
