// The stand-in's message box, through which the plug-in built against it reports
// to the user: a modal box with an OK button. On Windows it is a real MessageBoxA;
// on Linux the text goes to standard error. Every box is recorded, and tests and the
// stand-in simulator can put their own handler in place so that nothing ever waits
// on a modal box.
#pragma once
#include "sim_platform.h"

namespace qvhost {
HOSTAPI int message_box(const char* text, const char* caption);
}  // namespace qvhost
