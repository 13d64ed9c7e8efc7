// The exported entries the plug-in binds by name, and the library's one engine
// state they work on. Each entry is thin: it runs at the edge of export_edge.h
// (64-bit x87 precision, no exception leaving the library) and hands the work to
// engine_state.h.
#include "entries.h"

#include "dravost/engine_contract.h"
#include "engine_state.h"
#include "export_edge.h"
#include "process_exit.h"

namespace dravost {
engine_state eng;
}  // namespace dravost

using namespace dravost;

// Out of memory while reading the settings leaves the defaults in force.
DRAVOST_API void DRAVOST_CALL initqv() { at_edge([] { init_engine(eng); }); }

DRAVOST_API tdsettyp* DRAVOST_CALL setfor(const setfortyp* arg) {
    at_edge([&] {
        if (arg) describe_vessel(eng, *arg);
    });
    return &eng.setfor_result;
}

DRAVOST_API mainrestyp* DRAVOST_CALL maincall(const maincalltyp* arg) {
    at_edge([&] { step_vessel(eng, arg); });
    return &eng.maincall_result;
}

DRAVOST_API void DRAVOST_CALL funcs(int32_t code) {
    if (code != funcs_quit_code) return;
    release_engine(eng);
    end_process(0);
}
