// The simulator's interface as the test host's executable exports it: the start-up
// glue's InitLib and Date2Int, the oapi functions and the VESSEL members, over the
// host's world. Every object and handle a call brings is checked against what the
// host handed out; a stranger is counted in stray_calls.
#include <string.h>

#include "date_int.h"
#include "dynamic_library.h"
#include "host_world.h"
#include "vessel_frame.h"

namespace {

// Returned for an interface the host never handed out, so VESSEL members can read and write
// through it without null checks. It lives in static storage, so its fields start at zero, and
// writes on an unknown interface land here.
host_vessel nobody;  // answers a call on an unknown vessel

// Matches by the VESSEL pointer inside the add-on object, not by handle, and counts a miss as a
// stray call.
host_vessel* vessel_of(const VESSEL* self) {
    for (int i = 0; i < host.vessel_count; ++i)
        if (host.vessels[i].iface == self) return &host.vessels[i];
    host.stray_calls++;
    return &nobody;
}

// Counts nothing on a miss: callers such as oapiGetObjectName first try the planet's handle and
// count the stray themselves.
host_vessel* vessel_of(OBJHANDLE h) {
    for (int i = 0; i < host.vessel_count; ++i)
        if (h == host_vessel_handle(i)) return &host.vessels[i];
    return nullptr;
}

// Rebuilt from the planet and the vessel's current position and attitude on every call, so a
// conversion always uses the latest world update.
vesselframe frame_of(const host_vessel& v) {
    return vessel_frame(host.planet.gpos, host.planet.radius, v.lon, v.lat, v.alt, v.heading, v.pitch, v.bank);
}

}  // namespace

// Reads the version through GetModuleVersion, or 0 when the module has none, and then calls
// InitModule, or opcDLLInit when InitModule is absent; with neither, nothing more is called.
void InitLib(HINSTANCE hModule) {
    host.initlib_module = hModule;
    void* lib = reinterpret_cast<void*>(hModule);
    auto version = reinterpret_cast<int (*)()>(library_entry(lib, "GetModuleVersion"));
    host.module_version = version ? version() : 0;
    auto init = reinterpret_cast<void (*)(HINSTANCE)>(library_entry(lib, "InitModule"));
    if (!init) init = reinterpret_cast<void (*)(HINSTANCE)>(library_entry(lib, "opcDLLInit"));
    if (init) init(hModule);
}

int Date2Int(char* date) {
    // Copies at most size - 1 bytes into the zero-initialized global, so the last byte stays 0. A
    // null date is recorded as empty text but is still passed on to date_to_int.
    strncpy(host.date_text, date ? date : "", sizeof host.date_text - 1);
    return date_to_int(date);
}

int oapiRegisterMFDMode(MFDMODESPEC& spec) {
    host_mode& m = host.modes[host.mode_count];
    strncpy(m.name, spec.name ? spec.name : "", sizeof m.name - 1);
    m.key = spec.key;
    m.msgproc = spec.msgproc;
    // The first mode registered gets id 40 and the second 41; oapiUnregisterMFDMode later looks
    // modes up by this id.
    m.id = 40 + host.mode_count++;  // ids of the simulator's own modes come first
    m.registered = true;
    return m.id;
}

int oapiRegisterMFDMode(MFDMODESPECEX& spec) {
    // Only the name, key and message procedure are carried over into the plain form.
    MFDMODESPEC plain{spec.name, spec.key, spec.msgproc};
    return oapiRegisterMFDMode(plain);
}

bool oapiUnregisterMFDMode(int mode) {
    // Recorded even when no mode matches. Unregistering the same id a second time answers false,
    // because the mode is already marked unregistered.
    host.unregistered_id = mode;
    for (int i = 0; i < host.mode_count; ++i) {
        if (host.modes[i].id != mode || !host.modes[i].registered) continue;
        host.modes[i].registered = false;
        return true;
    }
    return false;
}

DWORD oapiGetVesselCount() { return static_cast<DWORD>(host.vessel_count); }

OBJHANDLE oapiGetVesselByIndex(int index) {
    // An out-of-range index is counted as a stray call and answers a null handle.
    if (index < 0 || index >= host.vessel_count) {
        host.stray_calls++;
        return nullptr;
    }
    return host_vessel_handle(index);
}

VESSEL* oapiGetVesselInterface(OBJHANDLE hVessel) {
    host_vessel* v = vessel_of(hVessel);
    if (!v) host.stray_calls++;
    return v ? v->iface : nullptr;
}

OBJHANDLE oapiGetFocusObject() { return host_vessel_handle(host.focus); }

void oapiGetObjectName(OBJHANDLE hObj, char* name, int n) {
    const char* src = nullptr;
    if (hObj == host_planet_handle()) src = host.planet.name;
    else if (host_vessel* v = vessel_of(hObj)) src = v->name;
    if (!src || n != 256) host.stray_calls++;  // the plug-in always asks with 256 bytes
    // An unknown handle writes empty text, which still counts as a stray call.
    strncpy(name, src ? src : "", static_cast<size_t>(n));
}

double oapiGetSize(OBJHANDLE hObj) {
    if (hObj == host_planet_handle()) return host.planet.radius;
    if (host_vessel* v = vessel_of(hObj)) return v->size;
    host.stray_calls++;
    return 0;
}

void oapiGetGlobalPos(OBJHANDLE hObj, VECTOR3* pos) {
    if (hObj == host_planet_handle()) *pos = host.planet.gpos;
    else if (host_vessel* v = vessel_of(hObj)) *pos = frame_of(*v).origin;
    else host.stray_calls++;
}

BOOL oapiGetHeading(OBJHANDLE hVessel, double* heading) {
    host_vessel* v = vessel_of(hVessel);
    if (!v) {
        host.stray_calls++;
        return FALSE;
    }
    *heading = v->heading;
    return TRUE;
}

double oapiCameraTargetDist() { return host.camdist; }
void oapiCameraScaleDist(double dscale) { host.camdist *= dscale; }

// The flight model argument is ignored; the handle is kept for GetHandle.
VESSEL::VESSEL(const OBJHANDLE hVessel, int /*fmodel*/) : handle(hVessel), sim_vessel(hVessel) {}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-qualifiers"  // `const OBJHANDLE`, as declared
const OBJHANDLE VESSEL::GetHandle() const {
    // Called only so an unknown interface is counted; the stored handle is returned even then.
    vessel_of(this);
    return handle;
}
const OBJHANDLE VESSEL::GetSurfaceRef() const {
    vessel_of(this);
    return host_planet_handle();
}
#pragma GCC diagnostic pop

char* VESSEL::GetName() const { return vessel_of(this)->name; }

char* VESSEL::GetClassName() const {
    host_vessel* v = vessel_of(this);
    // An empty class name answers null, as it does for the probe, which has no class.
    return v->classname[0] ? v->classname : nullptr;
}

double VESSEL::GetCOG_elev() const { return vessel_of(this)->cogelev; }
double VESSEL::GetSize() const { return vessel_of(this)->size; }

// The camera keeps its distance in units of the focus vessel's size.
void VESSEL::SetSize(double size) const {
    host_vessel* v = vessel_of(this);
    // Scales the camera only for the focus vessel, and only when both sizes are positive, which
    // avoids dividing by zero. For example, 8 to 8.5 scales a distance of 40 to 42.5.
    if (v == &host.vessels[host.focus] && v->size > 0 && size > 0) host.camdist *= size / v->size;
    v->size = size;
    v->sizesets++;
}

// Metres above the mean radius, not above the ground under the vessel.
double VESSEL::GetAltitude() const { return vessel_of(this)->alt; }

OBJHANDLE VESSEL::GetEquPos(double& longitude, double& latitude, double& radius) const {
    host_vessel* v = vessel_of(this);
    longitude = v->lon;
    latitude = v->lat;
    // For example, 1737400 + 5 gives 1737405 for the lander resting on a flat pad.
    radius = host.planet.radius + v->alt;
    return host_planet_handle();
}

double VESSEL::GetPitch() const { return vessel_of(this)->pitch; }
double VESSEL::GetBank() const { return vessel_of(this)->bank; }
double VESSEL::GetAOA() const { return vessel_of(this)->aoa; }

void VESSEL::GetGlobalPos(VECTOR3& pos) const { pos = frame_of(*vessel_of(this)).origin; }

void VESSEL::Global2Local(const VECTOR3& global, VECTOR3& local) const {
    local = frame_to_local(frame_of(*vessel_of(this)), global);
}

void VESSEL::Local2Global(const VECTOR3& local, VECTOR3& global) const {
    global = frame_to_global(frame_of(*vessel_of(this)), local);
}

// Stores the points without moving the vessel: host_update_world reads them in the next frame's
// world update to set alt. tdsets lets tests count these calls.
void VESSEL::SetTouchdownPoints(const VECTOR3& pt1, const VECTOR3& pt2, const VECTOR3& pt3) const {
    host_vessel* v = vessel_of(this);
    v->td[0] = pt1;
    v->td[1] = pt2;
    v->td[2] = pt3;
    v->tdsets++;
}
