// The settings file as the panel reads and writes it: load settings at start-up,
// save settings on "Save", in one fixed layout of sixteen lines.
#pragma once
#include <string>

#include "panel_state.h"

namespace qvcontrol {

// The settings file, relative to the panel's working directory.
extern const char* const settings_path;

// The sixteen lines that save settings writes, each ending with CR LF.
std::string settings_text(const panel_settings& s);

// What a number box's text holds: its whole text read by the number syntax
// (80-bit), stored as a double.
double read_number_box(const std::string& text);

// Fills the working settings and the controls from the settings file (a missing
// file leaves both as they are), then scans the planets. A file that cannot be
// read ends the program through the error report.
void load_settings();

// Replaces the settings file with the working settings; a failed write ends the
// program through the error report and leaves the old file as it was.
void save_settings();

}  // namespace qvcontrol
