// Two vessels 4 GiB apart (see twin_handles.h). Their objects are placed with
// VirtualAlloc at chosen addresses above 4 GiB, so that their handles differ only
// above bit 31; a handle cut to 32 bits anywhere between the simulator and the
// engine makes the two one vessel and fails these checks.
#include "twin_handles.h"

#include <math.h>

#include "dravost/engine_contract.h"
#include "host_checks.h"
#include "host_world.h"

namespace {

constexpr uintptr_t four_gib = uintptr_t{1} << 32;

// Two committed pages exactly 4 GiB apart, both above 4 GiB; false when no such
// pair of addresses is free.
bool place_twin_objects(void* objects[2]) {
    for (uintptr_t base = 16 * four_gib; base < 256 * four_gib; base += 8 * four_gib) {
        void* a = VirtualAlloc(reinterpret_cast<void*>(base), 4096, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        void* b = VirtualAlloc(reinterpret_cast<void*>(base + four_gib), 4096, MEM_RESERVE | MEM_COMMIT,
                               PAGE_READWRITE);
        if (a == reinterpret_cast<void*>(base) && b == reinterpret_cast<void*>(base + four_gib)) {
            objects[0] = a;
            objects[1] = b;
            return true;
        }
        if (a) VirtualFree(a, 0, MEM_RELEASE);
        if (b) VirtualFree(b, 0, MEM_RELEASE);
    }
    return false;
}

// The vessel query interface of the engine the plug-in loaded, bound by name as a
// vessel's own add-on binds it.
struct vessel_queries {
    VSRegVessel_fn reg = nullptr;
    VSSetTouchdownPoints_fn set_points = nullptr;
    VSGetATL_fn atl = nullptr;
    VSGetAbsElvLoc_fn elevation = nullptr;
    VSDisableCollisions_fn disable = nullptr;
    VSEnableCollisions_fn enable = nullptr;
};

template <class F> void bind(HMODULE engine, F& f, const char* name) {
    f = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(engine, name)));
}

bool bind_queries(vessel_queries& q) {
    HMODULE engine = GetModuleHandleA("dravost.dll");
    if (!engine) return false;
    bind(engine, q.reg, "VSRegVessel");
    bind(engine, q.set_points, "VSSetTouchdownPoints");
    bind(engine, q.atl, "VSGetATL");
    bind(engine, q.elevation, "VSGetAbsElvLoc");
    bind(engine, q.disable, "VSDisableCollisions");
    bind(engine, q.enable, "VSEnableCollisions");
    return q.reg && q.set_points && q.atl && q.elevation && q.disable && q.enable;
}

vhandletyp handle_of(int index) { return reinterpret_cast<vhandletyp>(host_vessel_handle(index)); }

// The add-on's registration: the vessel's points and COG elevation as its class
// has them (the defaults of host_make_vessel).
void register_with_points(const vessel_queries& q, int index) {
    const host_vessel& v = host.vessels[index];
    vhandletyp h = handle_of(index);
    int32_t made = q.reg(h);
    int32_t set = q.set_points(h, v3typ{0, -v.cogelev, v.size}, v3typ{-3.5, -v.cogelev, -3},
                               v3typ{3.5, -v.cogelev, -3}, v.cogelev);
    check(made >= 0 && set >= 0, "the add-on registered %s and gave it its points", v.name);
}

bool close_to(double a, double b) { return fabs(a - b) < 1e-9; }

}  // namespace

int check_twin_handles(HMODULE plugin, int first_frame) {
    void* objects[2] = {};
    vessel_queries q;
    if (!check(place_twin_objects(objects), "two vessel objects placed 4 GiB apart above 4 GiB") ||
        !check(bind_queries(q), "the engine's vessel query interface binds by name"))
        return first_frame;

    // On the pad (3 m) 5 m south-west of its centre, and on the block (2 m) 5 m east
    // of its centre.
    host_vessel on_pad = host_make_vessel("Twin on the pad", "QVTwin", 1, 4, -0.0001648894310841, -0.0001648894310841);
    host_vessel on_block = host_make_vessel("Twin on the block", "QVTwin", 1, 4, 0.0101648894310840, 0.0000659557724336);
    on_pad.object = objects[0];
    on_block.object = objects[1];
    const int a = host_add_vessel(on_pad), b = host_add_vessel(on_block);
    const vhandletyp ha = handle_of(a), hb = handle_of(b);
    check(ha != hb && static_cast<uint32_t>(ha) == static_cast<uint32_t>(hb),
          "the handles %p and %p differ only above their low 32 bits", host_vessel_handle(a), host_vessel_handle(b));
    check(close_to(q.elevation("Moon", 1, host.vessels[a].lat, host.vessels[a].lon), 3) &&
              close_to(q.elevation("Moon", 1, host.vessels[b].lat, host.vessels[b].lon), 2),
          "the pad lies 3 m and the block 2 m high under them");

    // The pad's twin registered, collisions off: it sinks through the pad, the
    // block's twin is lifted onto the block by ugvspd (0.5 m) a step.
    register_with_points(q, a);
    check(q.disable(ha) >= 0, "the add-on switched the pad's twin's collisions off");
    int frame = first_frame;
    for (int end = frame + 6; frame < end; ++frame) host_run_frame(plugin, frame, false);
    const host_vessel &va = host.vessels[a], &vb = host.vessels[b];
    check(vb.tdsets == 4 && vb.td[0].y == -3 && vb.alt == 3,
          "the block's twin got its own points and stands on the block: %d sets, y = %g, altitude %g", vb.tdsets,
          vb.td[0].y, vb.alt);
    check(va.tdsets == 0 && va.alt == 1, "the pad's twin, collisions off, got none: %d sets, altitude %g",
          va.tdsets, va.alt);
    check(q.atl(ha) == no_answer && q.atl(hb) == no_answer,
          "no height above terrain for the twin with collisions off nor for the unregistered one");

    // Both registered, both colliding: after one frame each handle answers its own
    // vessel's height above its own surface (altitude less elevation and COG).
    register_with_points(q, b);
    check(q.enable(ha) >= 0, "the add-on switched the pad's twin's collisions on again");
    host_run_frame(plugin, frame++, false);
    check(close_to(q.atl(ha), 1 - (3 + 1)), "the pad's twin's height above terrain: %g (expected -3)", q.atl(ha));
    check(close_to(q.atl(hb), 3 - (2 + 1)), "the block's twin's height above terrain: %g (expected 0)", q.atl(hb));
    check(va.tdsets == 1 && va.td[0].y == -1.5, "the pad's twin gets its points again: %d sets, y = %g", va.tdsets,
          va.td[0].y);
    return frame;
}
