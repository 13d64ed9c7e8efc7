// The platform's own message box: MessageBoxA with an OK button and no owner on
// Windows, a line on standard error on Linux.
#pragma once

namespace qvhost {
int platform_message_box(const char* text, const char* caption);
}  // namespace qvhost
