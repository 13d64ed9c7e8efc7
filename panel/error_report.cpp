// The program's error report (see error_report.h).
#include "error_report.h"

#include "io_errors.h"
#include "ui/ui.h"

namespace qvcontrol {

void report_io_error(int code) {
    ui::error_box("Application Error", io_error_message(code));
    ui::exit_program(1);
}

}  // namespace qvcontrol
