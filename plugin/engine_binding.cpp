// Loading the contact engine (see engine_binding.h). The engine lies at
// "dravost\dravost.dll" relative to the simulator's main folder; on Linux the
// same place is "dravost/dravost.so". The messages name the Windows path.
#include "engine_binding.h"

#include "libload.h"
#include "message_box.h"
#include "quarvel_state.h"

namespace {

#if defined(_WIN32)
const char* const enginepath = "dravost\\dravost.dll";
#else
const char* const enginepath = "dravost/dravost.so";
#endif

const char* const errorcaption = "Error!";

// The entry's address, or a message box and none.
template <class F> F bind(const char* name) {
    auto f = reinterpret_cast<F>(dynentry(qv.engine, name));
    if (!f) hostMessageBox("dravost\\dravost.dll error", errorcaption);
    return f;
}

}  // namespace

void bindengine() {
    qv.maincall = nullptr;
    qv.initqv = nullptr;
    qv.setfor = nullptr;
    qv.funcs = nullptr;
    qv.engine = dynopen(enginepath);
    if (!qv.engine) {
        hostMessageBox("dravost\\dravost.dll Not Found!", errorcaption);
        return;
    }
    qv.maincall = bind<maincall_fn>("maincall");
    qv.initqv = bind<initqv_fn>("initqv");
    qv.setfor = bind<setfor_fn>("setfor");
    qv.funcs = bind<funcs_fn>("funcs");
}

void unbindengine() {
    qv.maincall = nullptr;
    qv.initqv = nullptr;
    qv.setfor = nullptr;
    qv.funcs = nullptr;
    if (qv.engine) dynclose(qv.engine);
    qv.engine = nullptr;
}
