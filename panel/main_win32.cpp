// qvcontrol.exe: the control panel's program entry. The process starts with the
// x87 unit at 53-bit precision; the panel's number reading and number format need
// the 64-bit mantissa of extended precision, so it is set for the whole run.
#include <windows.h>

#include "dravost/fpu_control.h"
#include "panel_window.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    fpu_guard extended_precision;
    return qvcontrol::run_panel();
}
