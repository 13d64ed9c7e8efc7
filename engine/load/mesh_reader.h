// The mesh file reader: turns every triangle of a simulator mesh file into a patch
// of the surface being loaded.
#pragma once
#include <string>

#include "load/surface_load.h"

namespace dravost {

// Reads the mesh file at the path (relative, backslashes) and adds one patch per
// triangle it holds, placed with the placement values in force. A missing or
// unreadable file adds nothing.
void read_mesh(surface_load& load, const std::string& path);

}  // namespace dravost
