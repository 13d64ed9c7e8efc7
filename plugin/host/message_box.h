// The one way the plug-in reports to the user: a modal message box with an OK
// button. On Windows it is a real MessageBoxA; on Linux the text goes to standard
// error. Every box is recorded, and tests and the stand-in simulator can put their
// own handler in place so that nothing ever waits on a modal box.
#pragma once
#include "hostapi.h"

HOSTAPI int hostMessageBox(const char* text, const char* caption);
