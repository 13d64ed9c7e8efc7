// The simulator's main folder a tool works in when no --root names one. The release
// puts the tools in qvtools\ inside the main folder, and a double-click starts them
// there: then the folder above the program's own is the one meant.
#pragma once
#include <ostream>
#include <string>

// True when the folder holds what a simulator's main folder holds for the tools:
// a Config folder or the engine's data folder (either in any letter case).
bool is_simulator_folder(const std::string& folder);

// "." when the working directory is a simulator folder; else the folder above
// `program_folder` when that is one (with one line on `note` naming it); else ".".
std::string root_without_option(const std::string& program_folder, const char* tool, std::ostream& note);

// The same for the running program's own folder.
std::string default_root(const char* tool, std::ostream& note);
