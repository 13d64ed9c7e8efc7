// The program's folder on Windows (see program_location.h): the module file name of
// the process's own executable, in the ANSI code page as the other file functions
// of the tools take paths.
#include <windows.h>

#include "program_location.h"

std::string program_folder() {
    std::string path(MAX_PATH, '\0');
    for (;;) {
        const DWORD n = GetModuleFileNameA(nullptr, &path[0], static_cast<DWORD>(path.size()));
        if (n == 0) return std::string();
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        if (path.size() >= 32768) return std::string();
        path.resize(path.size() * 2);  // cut short: a longer buffer
    }
    const size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}
