// The program's error report (see error_report.h).
#include "error_report.h"

#include "ui/ui.h"

std::string io_error_message(int code) {
    switch (code) {
    case 2: return "File not found";
    case 3: return "Invalid filename";
    case 4: return "Too many open files";
    case 5: return "File access denied";
    case 100: return "Read beyond end of file";
    case 101: return "Disk full";
    case 106: return "Invalid numeric input";
    default: return "I/O error " + std::to_string(code);
    }
}

void report_io_error(int code) {
    ui_errorbox("Application Error", io_error_message(code));
    ui_exit(1);
}
