// The program's folder on Linux (see program_location.h): the link /proc/self/exe
// names the executable the process runs.
#include <unistd.h>

#include "program_location.h"

std::string program_folder() {
    std::string path(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", &path[0], path.size());
    if (n <= 0 || static_cast<size_t>(n) >= path.size()) return std::string();
    path.resize(static_cast<size_t>(n));
    const size_t cut = path.rfind('/');
    return cut == std::string::npos || cut == 0 ? std::string() : path.substr(0, cut);
}
