// The stand-in's world (see world_state.h) and the calls that build it.
#include "world_state.h"

#include <cstring>

namespace qvhost {

world_state world;

namespace {
constexpr uintptr_t planet_handle_base = 0x10000;
constexpr uintptr_t vessel_handle_base = 0x40000;
constexpr uintptr_t handle_step = 0x10;

// Example: vessel index 2 encodes as 0x40000 + 2·0x10 = 0x40020, which decodes to 2. Values below
// the base, off the 0x10 grid, or at or past count give -1.
int decode(OBJHANDLE h, uintptr_t base, size_t count) {
    auto v = reinterpret_cast<uintptr_t>(h);
    if (v < base || (v - base) % handle_step != 0) return -1;
    uintptr_t i = (v - base) / handle_step;
    return i < count ? static_cast<int>(i) : -1;
}
}  // namespace

OBJHANDLE encode_planet_handle(int index) {
    return reinterpret_cast<OBJHANDLE>(planet_handle_base + handle_step * static_cast<uintptr_t>(index));
}
OBJHANDLE encode_vessel_handle(int index) {
    return reinterpret_cast<OBJHANDLE>(vessel_handle_base + handle_step * static_cast<uintptr_t>(index));
}
int planet_index_of(OBJHANDLE h) { return decode(h, planet_handle_base, world.planets.size()); }
int vessel_index_of(OBJHANDLE h) { return decode(h, vessel_handle_base, world.vessels.size()); }

void reset_world() {
    world.planets.clear();
    world.vessels.clear();
    world.interfaces.clear();
    world.ground.clear();
    world.ground_answers = ground_functions::answering;
    world.focus = -1;
    world.camera_distance = 1;
}

int add_planet(const planet_record& p) {
    world.planets.push_back(p);
    // The last name byte is forced to 0, so the stored name is terminated even when the caller
    // filled the whole buffer.
    world.planets.back().name[name_length - 1] = 0;
    return static_cast<int>(world.planets.size() - 1);
}

int add_vessel(const vessel_record& v) {
    // The index is read before the push so that the handle below names this vessel.
    int index = static_cast<int>(world.vessels.size());
    world.vessels.push_back(v);
    world.vessels.back().name[name_length - 1] = 0;
    world.vessels.back().class_name[name_length - 1] = 0;
    // The interface goes in at the same index, which keeps interfaces parallel to vessels.
    world.interfaces.push_back(std::make_unique<VESSEL>(encode_vessel_handle(index)));
    if (world.focus < 0) world.focus = index;
    return index;
}

int planet_count() { return static_cast<int>(world.planets.size()); }
int vessel_count() { return static_cast<int>(world.vessels.size()); }

planet_record* planet_at(int index) {
    return index >= 0 && index < planet_count() ? &world.planets[static_cast<size_t>(index)] : nullptr;
}
vessel_record* vessel_at(int index) {
    return index >= 0 && index < vessel_count() ? &world.vessels[static_cast<size_t>(index)] : nullptr;
}
OBJHANDLE vessel_handle(int index) { return vessel_at(index) ? encode_vessel_handle(index) : nullptr; }

void set_focus(int vessel) {
    // An index outside the table leaves focus unchanged.
    if (vessel_at(vessel)) world.focus = vessel;
}
void set_camera_distance(double dist) { world.camera_distance = dist; }

}  // namespace qvhost
