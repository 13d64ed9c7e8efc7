// Path conversion on Linux and other POSIX systems (see system_path.h): the
// system's backslashes become '/'.
#include "system_path.h"

std::string system_path(const std::string& path) {
    std::string p = path;
    for (char& c : p)
        if (c == '\\') c = '/';
    return p;
}
