// How the engine reads its data files: existence tests and whole files, by the
// system's relative paths (backslashes, relative to the simulator's main folder).
#pragma once
#include <string>

namespace dravost {

// True when a regular file (not a folder) exists at the path. A path holding a zero
// byte names no file.
bool file_exists(const std::string& path);
// The whole file as bytes; false, with out empty, when it cannot be opened or read.
bool read_file(const std::string& path, std::string& out);

}  // namespace dravost
