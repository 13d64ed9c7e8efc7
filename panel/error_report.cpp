// The program's error report (see error_report.h).
#include "error_report.h"

#include "io_errors.h"
#include "ui/ui.h"

std::string io_error_message(int code) {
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

void report_io_error(int code) {
    ui_errorbox("Application Error", io_error_message(code));
    ui_exit(1);
}
