// The global oapi functions over the world state, and the date reading of the
// module start-up glue.
#include <cstring>

#include "date_int.h"
#include "vessel_frame.h"
#include "world_state.h"

// The simulator's functions, over the stand-in's world.
using namespace qvhost;

int Date2Int(char* date) { return date_to_int(date); }

int oapiRegisterMFDMode(MFDMODESPEC& spec) {
    world.modes.push_back(page_mode{spec.name ? spec.name : "", spec.key, spec.msgproc, true});
    return static_cast<int>(world.modes.size() - 1);
}

int oapiRegisterMFDMode(MFDMODESPECEX& spec) {
    world.modes.push_back(page_mode{spec.name ? spec.name : "", spec.key, spec.msgproc, true});
    return static_cast<int>(world.modes.size() - 1);
}

bool oapiUnregisterMFDMode(int mode) {
    if (mode < 0 || mode >= static_cast<int>(world.modes.size())) return false;
    page_mode& m = world.modes[static_cast<size_t>(mode)];
    bool was = m.registered;
    m.registered = false;
    m.msgproc = nullptr;
    return was;
}

DWORD oapiGetVesselCount() { return static_cast<DWORD>(world.vessels.size()); }

OBJHANDLE oapiGetVesselByIndex(int index) { return vessel_handle(index); }

VESSEL* oapiGetVesselInterface(OBJHANDLE hVessel) {
    int i = vessel_index_of(hVessel);
    return i < 0 ? nullptr : world.interfaces[static_cast<size_t>(i)].get();
}

OBJHANDLE oapiGetFocusObject() { return world.focus < 0 ? nullptr : encode_vessel_handle(world.focus); }

// As the simulator: strncpy, so a name of n bytes or more is left unterminated.
void oapiGetObjectName(OBJHANDLE hObj, char* name, int n) {
    if (!name || n <= 0) return;
    const char* src = "";
    if (const planet_record* p = planet_at(planet_index_of(hObj))) src = p->name;
    if (const vessel_record* v = vessel_at(vessel_index_of(hObj))) src = v->name;
    std::strncpy(name, src, static_cast<size_t>(n));
}

double oapiGetSize(OBJHANDLE hObj) {
    if (const planet_record* p = planet_at(planet_index_of(hObj))) return p->radius;
    if (const vessel_record* v = vessel_at(vessel_index_of(hObj))) return v->size;
    return 0;
}

void oapiGetGlobalPos(OBJHANDLE hObj, VECTOR3* pos) {
    if (!pos) return;
    if (const planet_record* p = planet_at(planet_index_of(hObj))) *pos = p->gpos;
    else if (VESSEL* v = oapiGetVesselInterface(hObj)) v->GetGlobalPos(*pos);
    else *pos = VECTOR3{{0, 0, 0}};
}

// As the simulator: from the vessel's frame, not its stored heading, which differs
// for a vessel that points straight up or down (its bank turns it there).
BOOL oapiGetHeading(OBJHANDLE hVessel, double* heading) {
    const vessel_record* v = vessel_at(vessel_index_of(hVessel));
    if (!v || !heading) return 0;
    const planet_record& p = *planet_at(v->planet);
    vesselframe f = vessel_frame(p.gpos, p.radius, v->lon, v->lat, v->alt, v->heading, v->pitch, v->bank);
    *heading = frame_heading(f, v->lon, v->lat);
    return 1;
}

double oapiCameraTargetDist() { return world.camera_distance; }
void oapiCameraScaleDist(double factor) { world.camera_distance *= factor; }
