// The exported entries the plug-in binds by name. Each is thin: it runs at the edge
// of export_edge.h (64-bit x87 precision, no exception leaving the library) and
// hands the work to the module that owns it.
#include "entries.h"

#include "engine_contract.h"

#include <cstdlib>

#include "catalogue.h"
#include "contact.h"
#include "engine_state.h"
#include "export_edge.h"
#include "vessels.h"

#if defined(_WIN32)
#include <windows.h>
#endif

// Out of memory while reading the settings leaves the defaults in force.
DRAVOST_API void DRAVOST_CALL initqv() { atedge([] { initengine(); }); }

// Planet half, then class half; answers the class's unrounded default points.
static void describe(const setfortyp& in) {
    std::string pname = fieldtext(in.pname);
    if (findplanet(pname) < 0) {
        eng.planets.push_back(pstyp{pname, in.pradius});
        loadsurfaces(static_cast<int32_t>(eng.planets.size() - 1));
    }
    int32_t c = ensureclass(fieldtext(in.cname), in.cogelev, in.vsize);
    for (int k = 0; k < 3; ++k) eng.tdres.td[k] = vto3(eng.classes[static_cast<size_t>(c)].td[k]);
}

DRAVOST_API tdsettyp* DRAVOST_CALL setfor(const setfortyp* arg) {
    atedge([&] {
        if (arg) describe(*arg);
    });
    return &eng.tdres;
}

DRAVOST_API mainrestyp* DRAVOST_CALL maincall(const maincalltyp* arg) {
    mainrestyp& res = eng.mainres;
    atedge([&] {
        res.status = 0;
        res.tests = 0;
        res.patches = eng.patchcount;
        if (!arg) return;
        int32_t planet = findplanet(fieldtext(arg->pname));
        int32_t cls = findclass(fieldtext(arg->cname));
        if (planet < 0 || cls < 0) return;
        res.status = 1;
        contactstep(planet, cls, *arg, res);
    });
    return &res;
}

DRAVOST_API void DRAVOST_CALL funcs(int32_t code) {
    if (code != funcs_quit_code) return;
    releaseengine();
#if defined(_WIN32)
    ExitProcess(0);
#else
    std::exit(0);
#endif
}
