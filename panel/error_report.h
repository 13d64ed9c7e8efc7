// The program's error report: a file that cannot be opened, read or written ends
// the panel with a message box titled "Application Error" and exit code 1.
#pragma once
#include <string>

#include "io_errors.h"

namespace qvcontrol {

// Shows the report and ends the program with exit code 1.
void report_io_error(int code);

}  // namespace qvcontrol
