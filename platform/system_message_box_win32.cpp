// The message box on Windows (see system_message_box.h): MessageBoxA.
#include <windows.h>

#include "system_message_box.h"

int system_message_box(const char* text, const char* caption) { return MessageBoxA(nullptr, text, caption, MB_OK); }
