// The global oapi functions over the world state, and the module start-up glue's
// helpers.
#include <cstdio>
#include <cstring>

#include "world_state.h"

void InitLib(HINSTANCE /*hModule*/) {}

int Date2Int(const char* date) {
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char mon[4] = {};
    int day = 0, year = 0;
    if (!date || std::sscanf(date, "%3s %d %d", mon, &day, &year) != 3) return 0;
    for (int m = 0; m < 12; ++m)
        if (std::strcmp(mon, months[m]) == 0) return year * 10000 + (m + 1) * 100 + day;
    return 0;
}

int oapiRegisterMFDMode(MFDMODESPEC& modespec) {
    world.modes.push_back(hostmode{modespec.name ? modespec.name : "", modespec.key, modespec.msgproc, true});
    return static_cast<int>(world.modes.size() - 1);
}

bool oapiUnregisterMFDMode(int mode) {
    if (mode < 0 || mode >= static_cast<int>(world.modes.size())) return false;
    hostmode& m = world.modes[static_cast<size_t>(mode)];
    bool was = m.registered;
    m.registered = false;
    m.msgproc = nullptr;
    return was;
}

DWORD oapiGetVesselCount() { return static_cast<DWORD>(world.vessels.size()); }

OBJHANDLE oapiGetVesselByIndex(int index) { return hostVesselHandle(index); }

VESSEL* oapiGetVesselInterface(OBJHANDLE hVessel) {
    int i = vesselindex(hVessel);
    return i < 0 ? nullptr : world.interfaces[static_cast<size_t>(i)].get();
}

OBJHANDLE oapiGetFocusObject() { return world.focus < 0 ? nullptr : vesselhandle(world.focus); }

void oapiGetObjectName(OBJHANDLE hObj, char* name, int n) {
    if (!name || n <= 0) return;
    const char* src = "";
    if (const hostplanet* p = hostPlanet(planetindex(hObj))) src = p->name;
    if (const hostvessel* v = hostVessel(vesselindex(hObj))) src = v->name;
    size_t len = std::strlen(src);
    if (len > static_cast<size_t>(n - 1)) len = static_cast<size_t>(n - 1);
    std::memcpy(name, src, len);
    name[len] = 0;
}

double oapiGetSize(OBJHANDLE hObj) {
    if (const hostplanet* p = hostPlanet(planetindex(hObj))) return p->radius;
    if (const hostvessel* v = hostVessel(vesselindex(hObj))) return v->size;
    return 0;
}

void oapiGetGlobalPos(OBJHANDLE hObj, VECTOR3* pos) {
    if (!pos) return;
    if (const hostplanet* p = hostPlanet(planetindex(hObj))) *pos = p->gpos;
    else if (VESSEL* v = oapiGetVesselInterface(hObj)) v->GetGlobalPos(*pos);
    else *pos = VECTOR3{0, 0, 0};
}

bool oapiGetHeading(OBJHANDLE hVessel, double* heading) {
    const hostvessel* v = hostVessel(vesselindex(hVessel));
    if (!v || !heading) return false;
    *heading = v->heading;
    return true;
}

double oapiCameraTargetDist() { return world.camdist; }
void oapiCameraScaleDist(double factor) { world.camdist *= factor; }
