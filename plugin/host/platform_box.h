// The platform's own message box: MessageBoxA with an OK button and no owner on
// Windows, a line on standard error on Linux.
#pragma once

int platformbox(const char* text, const char* caption);
