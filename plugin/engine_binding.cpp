// Loading the contact engine (see engine_binding.h) from its place in the
// simulator folder and binding its entries by name.
#include "engine_binding.h"

#include "dynamic_library.h"
#include "quarvel_state.h"
#include "user_message.h"

namespace {

const char* const error_caption = "Error!";

// The entry's address, or a message box and none.
template <class F> F bind(const char* name) {
    auto f = reinterpret_cast<F>(library_entry(qv.engine_library, name));
    if (!f) show_message_box(DRAVOST_LIBRARY_WINDOWS_PATH " error", error_caption);
    return f;
}

void forget_entries() {
    qv.maincall = nullptr;
    qv.initqv = nullptr;
    qv.setfor = nullptr;
    qv.funcs = nullptr;
}

}  // namespace

void bind_engine() {
    forget_entries();
    qv.engine_library = library_open(DRAVOST_LIBRARY_PATH);
    if (!qv.engine_library) {
        show_message_box(DRAVOST_LIBRARY_WINDOWS_PATH " Not Found!", error_caption);
        return;
    }
    qv.maincall = bind<maincall_fn>("maincall");
    qv.initqv = bind<initqv_fn>("initqv");
    qv.setfor = bind<setfor_fn>("setfor");
    qv.funcs = bind<funcs_fn>("funcs");
}

void unbind_engine() {
    forget_entries();
    if (qv.engine_library) library_close(qv.engine_library);
    qv.engine_library = nullptr;
}
