// Message boxes of the plug-in built for the simulator (see user_message.h).
#include "user_message.h"

#include "sim_platform.h"

namespace quarvel {

void show_message_box(const char* text, const char* caption) { MessageBoxA(nullptr, text, caption, MB_OK); }

}  // namespace quarvel
