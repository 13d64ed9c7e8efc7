// Message boxes (see message_box.h): recorded, then handed to the handler in
// place, else to the platform's box.
#include "message_box.h"

#include "platform_box.h"
#include "world_state.h"

int hostMessageBox(const char* text, const char* caption) {
    world.messages.push_back(hostmessage{text ? text : "", caption ? caption : ""});
    hostboxhandler h = world.boxhandler ? world.boxhandler : platformbox;
    return h(text ? text : "", caption ? caption : "");
}

void hostSetMessageBoxHandler(hostboxhandler handler) { world.boxhandler = handler; }
int hostMessageCount() { return static_cast<int>(world.messages.size()); }

const char* hostMessageText(int index) {
    if (index < 0 || index >= hostMessageCount()) return nullptr;
    return world.messages[static_cast<size_t>(index)].text.c_str();
}

const char* hostMessageCaption(int index) {
    if (index < 0 || index >= hostMessageCount()) return nullptr;
    return world.messages[static_cast<size_t>(index)].caption.c_str();
}

void hostClearMessages() { world.messages.clear(); }
