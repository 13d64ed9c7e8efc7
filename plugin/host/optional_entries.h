// The stand-in's side of the plug-in's search for the simulator's optional
// functions by their exported names (the plug-in's simulator_entry.h). The
// stand-in's layer is a library, not the program, so the plug-in asks it here.
#pragma once
#include "sim_platform.h"

namespace qvhost {

// The stand-in's own function of that exported name (the simulator's decorated
// name for the build's pointer size: the ground functions), or none when it has
// none of that name or its world plays an older simulator.
HOSTAPI void* simulator_entry(const char* exported_name);

}  // namespace qvhost
