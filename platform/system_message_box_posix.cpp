// The message box on Linux and other POSIX systems (see system_message_box.h): a
// line on standard error, "[caption] text".
#include <cstdio>

#include "system_message_box.h"

int system_message_box(const char* text, const char* caption) {
    std::fprintf(stderr, "[%s] %s\n", caption, text);
    return 1;
}
