// The error numbers of file_system.h and the panel's error report, in the numbering
// of the Windows file functions (the low codes are GetLastError's).
#pragma once
#include <string>

enum io_error : int {
    io_ok = 0,
    io_file_not_found = 2,
    io_path_not_found = 3,  // a folder of the path is missing, or the name is not valid
    io_too_many_open_files = 4,
    io_access_denied = 5,
    io_read_past_end = 100,
    io_disk_full = 101,
    io_invalid_number = 106,
    io_posix_base = 1000,  // an error the others do not name: 1000 + errno (POSIX)
};

// The message for an error number ("File not found", ..., "I/O error 32"), as the
// panel's error report and the tools say it.
inline std::string io_error_message(int code) {
    switch (code) {
    case io_file_not_found: return "File not found";
    case io_path_not_found: return "Invalid filename";
    case io_too_many_open_files: return "Too many open files";
    case io_access_denied: return "File access denied";
    case io_read_past_end: return "Read beyond end of file";
    case io_disk_full: return "Disk full";
    case io_invalid_number: return "Invalid numeric input";
    default: return "I/O error " + std::to_string(code);
    }
}
