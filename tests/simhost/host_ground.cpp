// The ground function of today's simulator, exported by the test host built as one
// (HOST_GROUND_FUNCTIONS): the altitude of a vessel above its mean radius or above
// the ground under it. The host built as an older simulator leaves this file out,
// so that its executable does not have the function at all.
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
