// Message boxes of the plug-in built against the stand-in (see user_message.h).
#include "user_message.h"

#include "message_box.h"

namespace quarvel {

void show_message_box(const char* text, const char* caption) { qvhost::message_box(text, caption); }

}  // namespace quarvel
