// The engine's elevation under a vessel, asked the way any add-on of a vessel
// asks it: VSGetAbsElvLoc bound by name from the engine the plug-in loaded.
#pragma once

namespace qvsim {

// Binds the query when the engine is loaded and exports it.
void bind_engine_query();
void release_engine_query();
// True when the query is bound.
bool engine_query_ready();
// The engine's elevation at the vessel's place and altitude, or -1e100 when the
// engine does not know the vessel's planet yet.
double engine_elevation(int vessel);

}  // namespace qvsim
