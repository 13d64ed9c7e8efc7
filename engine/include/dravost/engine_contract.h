// What every caller of the engine relies on: where the engine lies in a simulator
// folder, the types of its exported entries as they are bound by name, the codes
// that cross the boundary (the contact status, the query modes, the code that
// makes funcs end the process) and the value a query answers when it has no
// answer. The plug-in, qvsim, other add-ons and the tests include this header and
// nothing else of the engine.
#pragma once
#include "dravost/names.h"
#include "dravost/records.h"

// funcs with this code releases the engine and ends the host process.
constexpr int32_t funcs_quit_code = 5;

// What a query of the vessel interface answers when it cannot answer.
constexpr double no_answer = -1e100;

// mainrestyp.status: what maincall did for the vessel.
namespace contact_status {
// The planet or the class is not in the engine's tables: nothing was computed.
constexpr int32_t unknown = 0;
// Nothing new to apply: collisions are off for the vessel, or its points are the
// ones last produced for it.
constexpr int32_t unchanged = 1;
// New points, stored for the vessel and to be applied with the new size.
constexpr int32_t new_points = 2;
}  // namespace contact_status

// The two ways the elevation query looks at a location. Any other value tests
// nothing and answers 0.
enum class query_mode : int32_t {
    // Only the patches whose vessel-altitude window holds the altitude, and nothing
    // at or above the altlimit setting (the contact step, VSGetElvLoc, VSGetAbsElvLoc).
    within_window = 0,
    // Every patch whatever the altitude, which only places the line's start
    // (VSGetAbsMaxElvLoc).
    all_altitudes = 1,
};

// The entries the plug-in binds.
using initqv_fn = void(DRAVOST_CALL*)();
using setfor_fn = tdsettyp*(DRAVOST_CALL*)(const setfortyp*);
using maincall_fn = mainrestyp*(DRAVOST_CALL*)(const maincalltyp*);
using funcs_fn = void(DRAVOST_CALL*)(int32_t);

// The vessel query interface other add-ons bind. A location is given as altitude,
// latitude, longitude (metres above the planet's radius, radians).
using VSRegVessel_fn = int32_t(DRAVOST_CALL*)(vhandletyp handle);
using VSSetTouchdownPoints_fn = int32_t(DRAVOST_CALL*)(vhandletyp handle, v3typ p1, v3typ p2, v3typ p3,
                                                      double cogelev);
using VSGetATL_fn = double(DRAVOST_CALL*)(vhandletyp handle);
using VSGetElvLoc_fn = double(DRAVOST_CALL*)(vhandletyp handle, double alt, double lat, double lon);
using VSGetAbsElvLoc_fn = double(DRAVOST_CALL*)(const char* planet, double alt, double lat, double lon);
using VSGetAbsMaxElvLoc_fn = double(DRAVOST_CALL*)(const char* planet, double lat, double lon);
using VSDisableCollisions_fn = int32_t(DRAVOST_CALL*)(vhandletyp handle);
using VSEnableCollisions_fn = int32_t(DRAVOST_CALL*)(vhandletyp handle);

// The ground's elevation above a planet's mean sphere at a place (radians), in
// metres; 0 where the planet has no elevation data. The plug-in hands the engine the
// simulator's own through VSSetGround, so that the engine can stand surfaces that do
// not follow the ground under each vessel (those carried by vessels, and planet
// surfaces kept on the mean sphere) where the simulator draws them. None (null): the
// ground is the mean sphere everywhere.
using ground_elevation_fn = double(DRAVOST_CALL*)(const char* planet, double lon, double lat);
using VSSetGround_fn = void(DRAVOST_CALL*)(ground_elevation_fn ground);
