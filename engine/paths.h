// The one place where the system's relative paths meet the file system. Paths are
// written with backslashes, relative to the working directory (the simulator's
// main folder); on Linux they are turned into '/' here.
#pragma once
#include <string>

// The path as the platform's file functions take it.
std::string syspath(const std::string& path);
// True when a regular file (not a folder) exists at the path.
bool fileexists(const std::string& path);
// True when a folder exists at the path.
bool direxists(const std::string& path);
// The whole file as bytes; false when it cannot be opened or read.
bool readtextfile(const std::string& path, std::string& out);
