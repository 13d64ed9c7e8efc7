// The stand-in's world (see world_state.h) and the calls that build it.
#include "world_state.h"

#include <cstring>

hostworld world;

namespace {
constexpr uintptr_t planetbase = 0x10000;
constexpr uintptr_t vesselbase = 0x40000;
constexpr uintptr_t handlestep = 0x10;

int decode(OBJHANDLE h, uintptr_t base, size_t count) {
    auto v = reinterpret_cast<uintptr_t>(h);
    if (v < base || (v - base) % handlestep != 0) return -1;
    uintptr_t i = (v - base) / handlestep;
    return i < count ? static_cast<int>(i) : -1;
}
}  // namespace

OBJHANDLE planethandle(int index) {
    return reinterpret_cast<OBJHANDLE>(planetbase + handlestep * static_cast<uintptr_t>(index));
}
OBJHANDLE vesselhandle(int index) {
    return reinterpret_cast<OBJHANDLE>(vesselbase + handlestep * static_cast<uintptr_t>(index));
}
int planetindex(OBJHANDLE h) { return decode(h, planetbase, world.planets.size()); }
int vesselindex(OBJHANDLE h) { return decode(h, vesselbase, world.vessels.size()); }

void hostResetWorld() {
    world.planets.clear();
    world.vessels.clear();
    world.interfaces.clear();
    world.focus = -1;
    world.camdist = 1;
}

int hostAddPlanet(const hostplanet& p) {
    world.planets.push_back(p);
    world.planets.back().name[hostnamelen - 1] = 0;
    return static_cast<int>(world.planets.size() - 1);
}

int hostAddVessel(const hostvessel& v) {
    int index = static_cast<int>(world.vessels.size());
    world.vessels.push_back(v);
    world.vessels.back().name[hostnamelen - 1] = 0;
    world.vessels.back().classname[hostnamelen - 1] = 0;
    world.interfaces.push_back(std::make_unique<VESSEL>(vesselhandle(index)));
    if (world.focus < 0) world.focus = index;
    return index;
}

int hostPlanetCount() { return static_cast<int>(world.planets.size()); }
int hostVesselCount() { return static_cast<int>(world.vessels.size()); }

hostplanet* hostPlanet(int index) {
    return index >= 0 && index < hostPlanetCount() ? &world.planets[static_cast<size_t>(index)] : nullptr;
}
hostvessel* hostVessel(int index) {
    return index >= 0 && index < hostVesselCount() ? &world.vessels[static_cast<size_t>(index)] : nullptr;
}
OBJHANDLE hostVesselHandle(int index) { return hostVessel(index) ? vesselhandle(index) : nullptr; }

void hostSetFocus(int vessel) {
    if (hostVessel(vessel)) world.focus = vessel;
}
void hostSetCameraDist(double dist) { world.camdist = dist; }
