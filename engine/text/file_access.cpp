// File access for the engine (see file_access.h).
#include "dravost/file_access.h"

#include <sys/stat.h>

#include <cstdio>

#include "system_path.h"

namespace dravost {

// A zero byte cannot stand in a file name; the system would read the path only up to
// it and so name another file ("pad\0x.cfg" would open "pad").
static bool nameable(const std::string& path) { return path.find('\0') == std::string::npos; }

bool file_exists(const std::string& path) {
    struct stat st {};
    return nameable(path) && stat(system_path(path).c_str(), &st) == 0 && (st.st_mode & S_IFMT) == S_IFREG;
}

bool read_file(const std::string& path, std::string& out) {
    out.clear();
    if (!nameable(path)) return false;
    FILE* f = std::fopen(system_path(path).c_str(), "rb");
    if (!f) return false;
    char buf[65536];
    bool ok = true;
    for (;;) {
        size_t got = std::fread(buf, 1, sizeof buf, f);
        out.append(buf, got);
        if (got < sizeof buf) {
            ok = std::ferror(f) == 0;
            break;
        }
    }
    std::fclose(f);
    if (!ok) out.clear();
    return ok;
}

}  // namespace dravost
