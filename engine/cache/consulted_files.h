// The files a planet's load looked at: every file it read (manifest, definition
// files, meshes) with its size and content hash, and every file it looked for and
// did not find. The loader notes each one as it comes to it (before reading it), so
// the list is exactly what the build consulted; the table cache keeps it as its key.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace dravost {

struct consulted_file {
    std::string path;    // as the loader named it (relative to the main folder)
    bool found = false;  // false: looked for and not there
    uint64_t size = 0, hash = 0;
};

// The files in the order they were noted, and their paths for telling at once
// whether one was noted before (a manifest may name a hundred thousand).
struct consulted_files {
    std::vector<consulted_file> files;
    std::unordered_set<std::string> paths;
    size_t size() const { return files.size(); }
    std::vector<consulted_file>::const_iterator begin() const { return files.begin(); }
    std::vector<consulted_file>::const_iterator end() const { return files.end(); }
};

// The file at the path as it is now: found (a readable file) or not, with its size
// and hash when found.
consulted_file look_at_file(const std::string& path);

// Notes a file the loader is about to read or looked for; none (null) notes
// nothing. A file noted before is not noted again.
void note_consulted(consulted_files* files, const std::string& path);

}  // namespace dravost
