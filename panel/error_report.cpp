// The program's error report (see error_report.h).
#include "error_report.h"

#include "io_errors.h"
#include "ui/ui.h"

void report_io_error(int code) {
    ui_errorbox("Application Error", io_error_message(code));
    ui_exit(1);
}
