// The simulator's ground: newer simulators give their planets and moons a terrain
// (an elevation above the mean radius at each place, 0 where a body has no data)
// and rest each touchdown point on it. The functions that report it exist only in
// newer simulators, so a module that must also load in older ones never imports
// them: it finds them at start-up by their exported names, below, and calls them
// through pointers. The stand-in (qvhost) and the test host implement them.
#pragma once
#include "simapi.h"

// What an altitude is measured from: the body's mean radius, or the ground under
// the vessel.
enum AltitudeMode { ALTMODE_MEANRAD, ALTMODE_GROUND };

// The vessel's altitude in the given sense, into *alt; FALSE (and *alt untouched)
// when the simulator has none for the vessel.
HOSTAPI BOOL oapiGetAltitude(OBJHANDLE hVessel, AltitudeMode mode, double* alt);
// The ground's elevation above the body's mean radius at a place (radians), in
// metres; 0 where the body has no elevation data.
HOSTAPI double oapiSurfaceElevation(OBJHANDLE hPlanet, double lng, double lat);

using oapi_get_altitude_fn = BOOL (*)(OBJHANDLE, AltitudeMode, double*);
using oapi_surface_elevation_fn = double (*)(OBJHANDLE, double, double);

// Their names in the simulator's executable, as its x86 or its x64 build decorates
// them.
constexpr bool simulator_is_x64 = sizeof(void*) == 8;
constexpr const char* oapi_get_altitude_name = simulator_is_x64 ? "?oapiGetAltitude@@YAHPEAXW4AltitudeMode@@PEAN@Z"
                                                                : "?oapiGetAltitude@@YAHPAXW4AltitudeMode@@PAN@Z";
constexpr const char* oapi_surface_elevation_name = simulator_is_x64 ? "?oapiSurfaceElevation@@YANPEAXNN@Z"
                                                                     : "?oapiSurfaceElevation@@YANPAXNN@Z";
