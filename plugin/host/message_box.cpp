// Message boxes (see message_box.h): recorded, then handed to the handler in
// place, else to the platform's box.
#include "message_box.h"

#include "system_message_box.h"
#include "world_state.h"

namespace qvhost {

// A null text or caption is recorded and passed on as an empty string, and the box is recorded
// before the handler runs, so a handler calling message_count already counts it; the handler's
// answer is returned.
int message_box(const char* text, const char* caption) {
    world.messages.push_back(shown_message{text ? text : "", caption ? caption : ""});
    message_box_handler h = world.box_handler ? world.box_handler : system_message_box;
    return h(text ? text : "", caption ? caption : "");
}

void set_message_box_handler(message_box_handler handler) { world.box_handler = handler; }
int message_count() { return static_cast<int>(world.messages.size()); }

// The pointer refers to the stored string, so it is only good until the message list changes.
const char* message_text(int index) {
    if (index < 0 || index >= message_count()) return nullptr;
    return world.messages[static_cast<size_t>(index)].text.c_str();
}

const char* message_caption(int index) {
    if (index < 0 || index >= message_count()) return nullptr;
    return world.messages[static_cast<size_t>(index)].caption.c_str();
}

void clear_messages() { world.messages.clear(); }

}  // namespace qvhost
