// The plug-in's module entries: start (page mode, engine), end, the step, and the
// module version.
#include "engine_binding.h"
#include "quarvel_state.h"
#include "surface_page.h"
#include "vessel_loop.h"

DLLCLBK void InitModule(HINSTANCE /*hDLL*/) {
    static MFDMODESPEC modespec = {"3D Surface", 0x26, surface_page_message};
    qv.mode_id = oapiRegisterMFDMode(modespec);
    qv.save_mode = false;
    bind_engine();
    if (qv.initqv) qv.initqv();
}

DLLCLBK void ExitModule(HINSTANCE /*hDLL*/) {
    oapiUnregisterMFDMode(qv.mode_id);
    unbind_engine();
}

DLLCLBK void opcTimestep(double /*simt*/, double /*simdt*/, double /*mjd*/) { run_step(); }

DLLCLBK int GetModuleVersion() {
    static const int version = Date2Int("Feb  6 2005");
    return version;
}
