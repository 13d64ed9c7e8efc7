// The one place where the system's paths meet the file system. The system writes
// its paths with backslashes, relative to the simulator's main folder; Windows
// takes them as they are, Linux needs '/'.
#pragma once
#include <string>

// The path as the platform's file functions take it.
std::string system_path(const std::string& path);
