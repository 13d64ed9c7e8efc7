// The ground functions of today's simulator, exported by the test host built as one
// (HOST_GROUND_FUNCTIONS): the altitude of a vessel above its mean radius or above
// the ground under it, and the ground's elevation at a place. The host built as an
// older simulator leaves this file out, so that its executable has neither.
#include "ground.h"
#include "host_world.h"

BOOL oapiGetAltitude(OBJHANDLE hVessel, AltitudeMode mode, double* alt) {
    for (int i = 0; i < host.vessel_count; ++i) {
        const host_vessel& v = host.vessels[i];
        if (hVessel != host_vessel_handle(i)) continue;
        if (mode == ALTMODE_GROUND) host.ground_calls++;
        else host.stray_calls++;  // the plug-in asks only for the altitude above the ground
        *alt = mode == ALTMODE_GROUND ? v.alt - v.ground : v.alt;
        return TRUE;
    }
    host.stray_calls++;
    return FALSE;
}

double oapiSurfaceElevation(OBJHANDLE hPlanet, double lng, double lat) {
    host.elevation_calls++;
    if (hPlanet != host_planet_handle()) {
        host.stray_calls++;
        return 0;
    }
    return host_ground_at(lng, lat);
}
