// The simulator's optional functions in the plug-in built against the stand-in
// (see simulator_entry.h): the stand-in's layer is not the program, so it is asked
// itself, and answers as the simulator its world plays would.
#include "simulator_entry.h"

#include "optional_entries.h"

namespace quarvel {

void* simulator_entry(const char* exported_name) { return qvhost::simulator_entry(exported_name); }

}  // namespace quarvel
