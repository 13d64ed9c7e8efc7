// The one way every deliverable but the plug-in reaches files and folders (the engine
// for its data files, the control panel, the tools): folder listings with entry
// attributes, existence tests, reading a whole file, replacing a file safely,
// making and removing files and folders, and the working folder. Paths are the
// system's paths: relative to the simulator's main folder (or absolute in the
// platform's own form), with backslashes, which Linux takes as '/'. Failures come
// back as the error numbers of io_errors.h, which the panel's error report names;
// io_ok (0) is success. A path holding a zero byte names nothing: no entries, no
// file, no folder, "Invalid filename". Windows in file_system_win32.cpp, Linux and
// other POSIX systems in file_system_posix.cpp.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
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

// True when a folder exists at the path.
bool is_folder(const std::string& path);

// The whole file; an error number, with out empty, when it cannot be opened or
// read. Other programs may keep the file open for reading and writing meanwhile.
int read_whole_file(const std::string& path, std::string& out);

// The file opened for reading its bytes one block after another (the C library's
// "rb"), for files too big to read whole; none when it cannot be opened.
std::FILE* open_for_reading(const std::string& path);

// Writes the bytes to a temporary file beside the path, then puts it in the path's
// place; the old file stays as it was unless the new one is complete. On Windows a
// file marked read-only is refused (io_access_denied) and kept.
int replace_file(const std::string& path, const std::string& bytes);

// The size of the file in bytes; -1 when there is no file at the path.
int64_t file_size(const std::string& path);

// A file written in parts and put in place whole, for files too big to hold in one
// string: start_replacement opens a temporary file beside the path, write_part
// appends bytes (the first error is kept and later parts are dropped), and
// finish_replacement closes it and renames it over the path, or, after any error,
// removes it and leaves the path as it was. Nothing is forced to the disk: a
// reader of such a file must check what it reads (the engine's table cache does).
// On Windows a file marked read-only is refused (io_access_denied) and kept.
struct file_replacement {
    std::string path, temp;
    std::intptr_t handle = -1;  // the temporary file's descriptor or handle; -1: none
    int error = 0;              // the first error, io_ok (0) while there is none
};
int start_replacement(file_replacement& out, const std::string& path);
void write_part(file_replacement& out, const void* bytes, std::size_t count);
int finish_replacement(file_replacement& out);

// Makes the folder and every missing folder above it; true when it is a folder
// afterwards.
bool make_folders(const std::string& path);

// Removes a file; false when it is not there or cannot be removed.
bool remove_file(const std::string& path);

// Removes a folder when it is empty; false when it is not there, not empty or cannot
// be removed.
bool remove_empty_folder(const std::string& path);

// The working folder, absolute, in the platform's own form; empty when it cannot be
// told.
std::string current_folder();

// Makes the folder the working folder; false, with the working folder unchanged,
// when it cannot be entered.
bool change_folder(const std::string& path);

// The path made absolute from the working folder, as the platform does it (Windows
// also resolves "." and ".."); empty when it cannot be.
std::string absolute_path(const std::string& path);
