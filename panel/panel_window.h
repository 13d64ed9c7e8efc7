// The control panel's window: its controls, the events they run and the start-up
// sequence, written against the window layer (ui/ui.h).
#pragma once

namespace qvcontrol {

// Start-up up to the message loop: creates the window and its controls in order,
// colours the edit, list and report boxes, chooses "All planets", attaches the
// events and loads the settings (which lists the first planet's surfaces).
void start_panel();

// The whole program: start-up, then the message loop; the exit code (0).
int run_panel();

}  // namespace qvcontrol
