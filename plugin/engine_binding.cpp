// Loading the contact engine (see engine_binding.h) from its place in the
// simulator folder and binding its entries by name.
#include "engine_binding.h"

#include "dynamic_library.h"
#include "ground_handover.h"
#include "quarvel_state.h"
#include "user_message.h"

namespace quarvel {

namespace {

const char* const error_caption = "Error!";

// The entry's address, or a message box and none.
template <class F> F bind(const char* name) {
    auto f = reinterpret_cast<F>(library_entry(plugin.engine_library, name));
    if (!f) show_message_box(DRAVOST_LIBRARY_WINDOWS_PATH " error", error_caption);
    return f;
}

void forget_entries() {
    plugin.maincall = nullptr;
    plugin.initqv = nullptr;
    plugin.setfor = nullptr;
    plugin.funcs = nullptr;
    plugin.set_ground = nullptr;
}

}  // namespace

void bind_engine() {
    forget_entries();
    plugin.engine_library = library_open(DRAVOST_LIBRARY_PATH);
    if (!plugin.engine_library) {
        show_message_box(DRAVOST_LIBRARY_WINDOWS_PATH " Not Found!", error_caption);
        return;
    }
    plugin.maincall = bind<maincall_fn>("maincall");
    plugin.initqv = bind<initqv_fn>("initqv");
    plugin.setfor = bind<setfor_fn>("setfor");
    plugin.funcs = bind<funcs_fn>("funcs");
    hand_ground_to_engine();
}

void unbind_engine() {
    take_ground_from_engine();
    forget_entries();
    if (plugin.engine_library) library_close(plugin.engine_library);
    plugin.engine_library = nullptr;
}

}  // namespace quarvel
