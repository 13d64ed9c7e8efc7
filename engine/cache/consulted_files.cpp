// The files a load consulted (see consulted_files.h). Hashed when noted, before the
// loader reads them: a file that changes while the planet loads then no longer
// matches what the cache records, and the next load builds afresh.
#include "cache/consulted_files.h"

#include "cache/content_hash.h"
#include "file_system.h"

namespace dravost {

consulted_file look_at_file(const std::string& path) {
    consulted_file f;
    f.path = path;
    f.found = is_file(path) && hash_file(path, f.size, f.hash);
    if (!f.found) f.size = f.hash = 0;
    return f;
}

void note_consulted(consulted_files* files, const std::string& path) {
    if (!files || !files->paths.insert(path).second) return;
    files->files.push_back(look_at_file(path));
}

}  // namespace dravost
