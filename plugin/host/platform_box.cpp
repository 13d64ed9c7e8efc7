// The platform's message box (see platform_box.h).
#include "platform_box.h"

#if defined(_WIN32)
#include <windows.h>

int qvhost::platform_message_box(const char* text, const char* caption) {
    return MessageBoxA(nullptr, text, caption, MB_OK);
}
#else
#include <cstdio>

// Writes one line such as "[Caption] text" and answers 1 as if OK were pressed, never waiting for
// input.
int qvhost::platform_message_box(const char* text, const char* caption) {
    std::fprintf(stderr, "[%s] %s\n", caption, text);
    return 1;
}
#endif
