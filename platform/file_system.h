// File access for the programs that edit the data folder (the control panel, tools):
// folder listings with entry attributes, existence tests, reading a whole file and
// replacing a file safely. Paths are the system's relative paths with backslashes.
// Failures come back as the error numbers of io_errors.h, which the panel's error
// report names; io_ok (0) is success. A path holding a zero byte names nothing: no
// entries, no file, "Invalid filename". Windows in file_system_win32.cpp, Linux and
// other POSIX systems in file_system_posix.cpp.
#pragma once
#include <string>
#include <vector>

struct folder_entry {
    std::string name;
    bool folder = false;
    bool hidden = false;  // on POSIX: a name that starts with "."
    bool system = false;
};

// The entries that match a search pattern ("folder\mask", the mask with * and ?,
// matched without regard to letter case; "*.*" matches every name), "." and ".."
// included when the listing gives them, in the order the listing returns them.
// A folder that does not exist or cannot be listed gives no entries.
std::vector<folder_entry> list_folder(const std::string& pattern);

// True when a file (not a folder) exists at the path.
bool is_file(const std::string& path);

// The whole file; an error number when it cannot be opened or read.
int read_whole_file(const std::string& path, std::string& out);

// Writes the bytes to a temporary file beside the path, then puts it in the path's
// place; the old file stays as it was unless the new one is complete. On Windows a
// file marked read-only is refused (io_access_denied) and kept.
int replace_file(const std::string& path, const std::string& bytes);
