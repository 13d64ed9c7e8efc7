// Path conversion (see system_path.h).
#include "system_path.h"

std::string system_path(const std::string& path) {
#if defined(_WIN32)
    return path;
#else
    // On POSIX every backslash becomes '/', so "a\b.txt" opens as "a/b.txt".
    std::string p = path;
    for (char& c : p)
        if (c == '\\') c = '/';
    return p;
#endif
}
