// The system's own message box, for programs that have no window of their own to
// show a message in: MessageBoxA with an OK button and no owner on Windows
// (system_message_box_win32.cpp), a line on standard error elsewhere
// (system_message_box_posix.cpp). Answers the button pressed (IDOK, 1).
#pragma once

int system_message_box(const char* text, const char* caption);
