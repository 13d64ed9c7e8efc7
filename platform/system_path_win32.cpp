// Path conversion on Windows (see system_path.h): the system's paths are Windows
// paths already.
#include "system_path.h"

std::string system_path(const std::string& path) { return path; }
