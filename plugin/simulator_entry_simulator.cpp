// The simulator's optional functions in the build for the simulator (see
// simulator_entry.h): exports of the executable that loaded the plug-in.
#include "simulator_entry.h"

#include "dynamic_library.h"

namespace quarvel {

void* simulator_entry(const char* exported_name) { return program_entry(exported_name); }

}  // namespace quarvel
