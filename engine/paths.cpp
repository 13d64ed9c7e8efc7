// File access for the engine (see paths.h).
#include "paths.h"

#include <sys/stat.h>

#include <cstdio>

// On Windows the path is returned unchanged; elsewhere each backslash becomes '/', so
// "meshes\pad.msh" becomes "meshes/pad.msh".
std::string syspath(const std::string& path) {
#if defined(_WIN32)
    return path;
#else
    std::string p = path;
    for (char& c : p)
        if (c == '\\') c = '/';
    return p;
#endif
}

bool fileexists(const std::string& path) {
    // A failed stat, such as for a missing path, gives false, and so does anything whose type bits
    // are not a regular file, such as a folder.
    struct stat st {};
    return stat(syspath(path).c_str(), &st) == 0 && (st.st_mode & S_IFMT) == S_IFREG;
}

bool direxists(const std::string& path) {
    struct stat st {};
    return stat(syspath(path).c_str(), &st) == 0 && (st.st_mode & S_IFMT) == S_IFDIR;
}

bool readtextfile(const std::string& path, std::string& out) {
    out.clear();
    FILE* f = std::fopen(syspath(path).c_str(), "rb");
    if (!f) return false;
    char buf[65536];
    bool ok = true;
    for (;;) {
        size_t got = std::fread(buf, 1, sizeof buf, f);
        out.append(buf, got);
        // A short read means end of file or an error, and ferror tells the two apart. On an error
        // the partial text is cleared, so false always comes with empty output.
        if (got < sizeof buf) {
            ok = std::ferror(f) == 0;
            break;
        }
    }
    std::fclose(f);
    if (!ok) out.clear();
    return ok;
}
