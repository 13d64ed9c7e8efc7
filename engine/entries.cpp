// The exported entries the plug-in binds by name. Each is thin: it runs at the edge
// of export_edge.h (64-bit x87 precision, no exception leaving the library) and
// hands the work to the module that owns it.
#include "entries.h"

#include <cstdlib>

#include "catalogue.h"
#include "contact.h"
#include "engine_contract.h"
#include "engine_state.h"
#include "export_edge.h"
#include "vessels.h"

#if defined(_WIN32)
#include <windows.h>
#endif

using namespace dravost;

// Out of memory while reading the settings leaves the defaults in force.
DRAVOST_API void DRAVOST_CALL initqv() { at_edge([] { init_engine(); }); }

// Planet half, then class half; answers the class's unrounded default points.
static void describe_vessel(const setfortyp& in) {
    const std::string_view pname = name_field(in.pname);
    if (find_planet(pname) < 0) {
        eng.planets.push_back(planet_record{std::string(pname), in.pradius});
        load_planet(static_cast<int32_t>(eng.planets.size() - 1));
    }
    int32_t c = ensure_class(name_field(in.cname), in.cogelev, in.vsize);
    for (int k = 0; k < 3; ++k) eng.setfor_result.td[k] = vto3(eng.classes[static_cast<size_t>(c)].td[k]);
}

DRAVOST_API tdsettyp* DRAVOST_CALL setfor(const setfortyp* arg) {
    at_edge([&] {
        if (arg) describe_vessel(*arg);
    });
    return &eng.setfor_result;
}

DRAVOST_API mainrestyp* DRAVOST_CALL maincall(const maincalltyp* arg) {
    mainrestyp& res = eng.maincall_result;
    at_edge([&] {
        res.status = 0;
        res.tests = 0;
        res.patches = patch_count();
        if (!arg) return;
        int32_t planet = find_planet(name_field(arg->pname));
        int32_t cls = find_class(name_field(arg->cname));
        if (planet < 0 || cls < 0) return;
        res.status = 1;
        contact_step(planet, cls, *arg, res);
    });
    return &res;
}

DRAVOST_API void DRAVOST_CALL funcs(int32_t code) {
    if (code != funcs_quit_code) return;
    release_engine();
#if defined(_WIN32)
    ExitProcess(0);
#else
    std::exit(0);
#endif
}
