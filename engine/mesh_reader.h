// The mesh file reader: turns every triangle of a simulator mesh file into a patch
// of the surface being built.
#pragma once
#include <string>

// Reads the mesh file at the path (relative, backslashes) and appends one finished
// patch per triangle it holds, placed with the placement values in force. A missing
// or unreadable file adds nothing.
void readmesh(const std::string& path);
