// The simulator's ground handed to the engine (see ground_handover.h). Plain C
// functions over the module state's fixed table: the build for the simulator has
// no C++ library.
#include "ground_handover.h"

#include <string.h>

#include "dynamic_library.h"
#include "quarvel_state.h"

namespace quarvel {

namespace {

// The table's entry for the name, or none.
known_planet* planet_named(const char* name) {
    for (int i = 0; i < plugin.planet_count; ++i)
        if (strncmp(plugin.planets[i].name, name, qvnamelen) == 0) return &plugin.planets[i];
    return nullptr;
}

}  // namespace

void note_planet(OBJHANDLE planet, const char* name) {
    if (!planet || !name) return;
    known_planet* entry = planet_named(name);
    if (!entry) {
        // A full table (never in practice) gives its last entry to the newcomer.
        if (plugin.planet_count < max_known_planets) ++plugin.planet_count;
        entry = &plugin.planets[plugin.planet_count - 1];
        // As strncpy, without the compilers' warning about a bound equal to the field.
        int n = 0;
        for (; n < qvnamelen && name[n]; ++n) entry->name[n] = name[n];
        for (; n < qvnamelen; ++n) entry->name[n] = 0;
    }
    entry->handle = planet;
}

void forget_planets() { plugin.planet_count = 0; }

double DRAVOST_CALL ground_elevation_at(const char* planet, double lon, double lat) {
    if (!planet || !plugin.surface_elevation) return 0;
    const known_planet* entry = planet_named(planet);
    return entry ? plugin.surface_elevation(entry->handle, lon, lat) : 0;
}

void hand_ground_to_engine() {
    if (!plugin.engine_library || !plugin.surface_elevation) return;
    plugin.set_ground = reinterpret_cast<VSSetGround_fn>(library_entry(plugin.engine_library, "VSSetGround"));
    if (plugin.set_ground) plugin.set_ground(ground_elevation_at);
}

void take_ground_from_engine() {
    if (plugin.set_ground) plugin.set_ground(nullptr);
    plugin.set_ground = nullptr;
}

}  // namespace quarvel
