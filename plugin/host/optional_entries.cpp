// The ground functions of newer simulators over the stand-in's world, and how a
// module finds them (see optional_entries.h).
#include "optional_entries.h"

#include <cstring>

#include "ground.h"
#include "world_state.h"

using namespace qvhost;

// Refusing answers FALSE as for a vessel without altitude; ground mode subtracts the ground's
// elevation under the vessel from its altitude above the mean radius, e.g. alt 1200 over ground at
// 200 gives 1000.
BOOL oapiGetAltitude(OBJHANDLE hVessel, AltitudeMode mode, double* alt) {
    const vessel_record* v = vessel_at(vessel_index_of(hVessel));
    if (!v || !alt || world.ground_answers == ground_functions::refusing) return 0;
    *alt = mode == ALTMODE_GROUND ? v->alt - ground_elevation(v->planet, v->lon, v->lat) : v->alt;
    return 1;
}

double oapiSurfaceElevation(OBJHANDLE hPlanet, double lng, double lat) {
    return ground_elevation(planet_index_of(hPlanet), lng, lat);
}

namespace qvhost {

// Absent hides both functions so a module sees an older simulator; names must match exactly, and
// any other name gives null.
void* simulator_entry(const char* exported_name) {
    if (!exported_name || world.ground_answers == ground_functions::absent) return nullptr;
    if (std::strcmp(exported_name, oapi_get_altitude_name) == 0) return reinterpret_cast<void*>(&oapiGetAltitude);
    if (std::strcmp(exported_name, oapi_surface_elevation_name) == 0)
        return reinterpret_cast<void*>(&oapiSurfaceElevation);
    return nullptr;
}

}  // namespace qvhost
