// Where the running program's own file lies, for tools that look for the
// simulator's main folder beside themselves when they are started elsewhere (a
// double-click starts them in their own folder). Windows in
// program_location_win32.cpp, Linux in program_location_posix.cpp.
#pragma once
#include <string>

// The folder that holds the running program's file, as the platform writes paths
// (absolute, without a separator at the end); empty when it cannot be found.
std::string program_folder();
