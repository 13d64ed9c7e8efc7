// Finding a function of the simulator that only newer simulators have, by its
// exported name, at run time instead of as an import, so that the plug-in still
// loads in older ones: in the build for the simulator it is asked of the
// simulator's executable, in every other build of the stand-in's layer, which the
// plug-in links there in the simulator's place.
#pragma once

namespace quarvel {

// The function's address, or none when the simulator does not have it.
void* simulator_entry(const char* exported_name);

}  // namespace quarvel
