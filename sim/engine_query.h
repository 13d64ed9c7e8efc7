// The engine's elevation under a vessel, asked the way any add-on of a vessel
// asks it: VSGetAbsElvLoc bound by name from the engine the plug-in loaded;
// whether a surface lies there at all, which that export cannot say; and the
// ground under a vessel.
#pragma once

namespace qvsim {

// Binds the query when the engine is loaded and exports it.
void bind_engine_query();
void release_engine_query();
// True when the query is bound.
bool engine_query_ready();
// The vessel's altitude as the plug-in tells the engine: above the ground under it
// when the world's simulator reports the ground (found as the plug-in finds it),
// else above the mean sphere.
double engine_altitude(int vessel);
// The engine's elevation at the vessel's place and that altitude, or -1e100 when
// the engine does not know the vessel's planet yet; it stands above the ground the
// altitude is measured from.
double engine_elevation(int vessel);
// Whether the engine's query finds a surface under the vessel at that altitude (a
// surface at the mean sphere as well): asked of the planet's surfaces loaded once
// through the engine's public interface from the same files and settings.
bool engine_surface_under(int vessel);
// The ground's elevation above the mean sphere under the vessel (0 without ground).
double ground_elevation_under(int vessel);

}  // namespace qvsim
