// The per-step vessel loop (see vessel_loop.h). Everything lives in the module
// state's records; nothing is allocated per step.
#include "vessel_loop.h"

#include <cstring>

#include "quarvel_state.h"
#include "vessel.h"

namespace {

// Class names reach the engine cut to this many bytes, so the text always ends
// inside its 256-byte field.
constexpr size_t classnamecut = 254;

v3typ tov3(const VECTOR3& v) { return v3typ{v.x, v.y, v.z}; }
VECTOR3 fromv3(const v3typ& v) { return VECTOR3{v.x, v.y, v.z}; }

// Steps 3.2 and 3.3: the setfor record, the names of both records.
void describeforsetfor(VESSEL& v, OBJHANDLE planet) {
    qv.sf.pradius = oapiGetSize(planet);
    oapiGetObjectName(planet, qv.sf.pname, qvnamelen);
    oapiGetObjectName(planet, qv.mc.pname, qvnamelen);
    std::memset(qv.sf.cname, 0, qvnamelen);
    std::memset(qv.mc.cname, 0, qvnamelen);
    if (const char* cls = v.GetClassName()) {
        std::strncpy(qv.sf.cname, cls, classnamecut);
        std::strncpy(qv.mc.cname, cls, classnamecut);
    }
    qv.sf.cogelev = v.GetCOG_elev();
    qv.sf.vsize = v.GetSize();
}

// Step 3.5: position, heading, planet centre and class points for maincall.
void describeformaincall(VESSEL& v, OBJHANDLE hv, OBJHANDLE planet) {
    double rad = 0;
    v.GetEquPos(qv.mc.lon, qv.mc.lat, rad);
    qv.mc.alt = v.GetAltitude();
    oapiGetHeading(hv, &qv.mc.heading);
    VECTOR3 pglobal{}, plocal{};
    oapiGetGlobalPos(planet, &pglobal);
    v.Global2Local(pglobal, plocal);
    qv.mc.pcentre = tov3(plocal);
    VECTOR3 vpos{};
    v.GetGlobalPos(vpos);
    for (int k = 0; k < 3; ++k) {
        VECTOR3 g{};
        v.Local2Global(qv.classtd[k], g);
        qv.mc.tdglobal[k] = v3typ{g.x - vpos.x, g.y - vpos.y, g.z - vpos.z};
    }
    qv.mc.vhandle = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(v.GetHandle()));
}

// The answer's points and size given to the current vessel; the camera is put
// back at the distance it had, since a new size moves it.
void applyanswer() {
    double before = oapiCameraTargetDist();
    qv.current->SetTouchdownPoints(qv.appliedtd[0], qv.appliedtd[1], qv.appliedtd[2]);
    qv.current->SetSize(qv.answer.newsize);
    double after = oapiCameraTargetDist();
    oapiCameraScaleDist(before / after);
}

void handlevessel(int index) {
    OBJHANDLE hv = oapiGetVesselByIndex(index);
    qv.current = oapiGetVesselInterface(hv);
    VESSEL& v = *qv.current;
    OBJHANDLE planet = v.GetSurfaceRef();
    describeforsetfor(v, planet);
    const tdsettyp* td = qv.setfor(&qv.sf);
    for (int k = 0; k < 3; ++k) qv.classtd[k] = fromv3(td->td[k]);
    describeformaincall(v, hv, planet);
    std::memcpy(&qv.answer, qv.maincall(&qv.mc), sizeof qv.answer);

    if (qv.answer.status != 0) {
        for (int k = 0; k < 3; ++k) qv.appliedtd[k] = fromv3(qv.answer.td[k]);
        if (hv == oapiGetFocusObject()) {
            qv.pageelev = qv.answer.restalt;
            qv.pageheading = qv.mc.heading;
            qv.pagecogelev = qv.answer.cogelev;
        }
        if (qv.answer.status == 2 || qv.savemode) applyanswer();
    }
    qv.testsum += qv.answer.tests;
    qv.patchcount = qv.answer.patches;
}

}  // namespace

void runstep() {
    qv.testsum = 0;
    qv.patchcount = 0;
    // Without setfor or maincall no vessel can be described to the engine.
    if (!qv.setfor || !qv.maincall) return;
    int count = static_cast<int>(oapiGetVesselCount());
    for (int i = 0; i < count; ++i) handlevessel(i);
}
