// The simulator's ground handed to the engine: the plug-in answers the engine's
// question "how high is the ground of this planet here" with the simulator's
// oapiSurfaceElevation, finding the planet's handle by its name among the planets
// the session's vessels referred to.
#pragma once
#include "dravost/engine_contract.h"
#include "simapi.h"

namespace quarvel {

// Notes a vessel's reference body under its name (as the simulator gives it, up to
// 256 bytes), so that the engine can ask about its ground; a new handle under a
// known name replaces the old one.
void note_planet(OBJHANDLE planet, const char* name);
// Forgets every planet noted: at the end of a session and of the module.
void forget_planets();

// What the engine calls: the ground's elevation above the named planet's mean
// sphere at a place (radians), from the simulator; 0 for a planet no vessel
// referred to, or without the simulator's function.
double DRAVOST_CALL ground_elevation_at(const char* planet, double lon, double lat);

// When the simulator has oapiSurfaceElevation and the engine has VSSetGround, binds
// it and hands the engine ground_elevation_at; otherwise nothing, and no message.
void hand_ground_to_engine();
// Hands the engine none (null) before it is unloaded, and forgets the entry.
void take_ground_from_engine();

}  // namespace quarvel
