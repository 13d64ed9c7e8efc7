// The engine's elevation under a vessel, asked the way any add-on of a vessel
// asks it: VSGetAbsElvLoc bound by name from the engine the plug-in loaded.
#pragma once

// Binds the query when the engine is loaded and exports it.
void bindenginequery();
void releaseenginequery();
// True when the query is bound.
bool enginequeryready();
// The engine's elevation at the vessel's place and altitude, or -1e100 when the
// engine does not know the vessel's planet yet.
double engineelevation(int vessel);
