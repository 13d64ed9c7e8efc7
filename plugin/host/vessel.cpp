// The vessel interface over the world's vessel records; frames from vessel_frame.h.
#include "vessel_frame.h"
#include "world_state.h"

namespace {

hostvessel* record(OBJHANDLE h) { return hostVessel(vesselindex(h)); }

vesselframe frameof(const hostvessel& v) {
    const hostplanet& p = *hostPlanet(v.planet);
    return vessel_frame(p.gpos, p.radius, v.lon, v.lat, v.alt, v.heading, v.pitch, v.bank);
}

}  // namespace

VESSEL::VESSEL(const OBJHANDLE hVessel, int /*fmodel*/) : handle(hVessel), sim_vessel(nullptr) {}

// `const OBJHANDLE`, as declared (see vessel.h).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-qualifiers"
const OBJHANDLE VESSEL::GetHandle() const { return handle; }

const OBJHANDLE VESSEL::GetSurfaceRef() const {
    const hostvessel* v = record(handle);
    return v ? planethandle(v->planet) : nullptr;
}
#pragma GCC diagnostic pop

char* VESSEL::GetName() const {
    hostvessel* v = record(handle);
    return v ? v->name : nullptr;
}

char* VESSEL::GetClassName() const {
    hostvessel* v = record(handle);
    return v && v->hasclass ? v->classname : nullptr;
}

double VESSEL::GetCOG_elev() const { return record(handle)->cogelev; }
double VESSEL::GetSize() const { return record(handle)->size; }

// The camera keeps its distance in units of its target's size, so resizing the
// focus vessel moves the camera (plug-ins that resize a vessel correct for it).
void VESSEL::SetSize(double size) const {
    hostvessel* v = record(handle);
    int index = vesselindex(handle);
    if (index == world.focus && v->size > 0 && size > 0) world.camdist *= size / v->size;
    v->size = size;
    v->sizesets++;
}

double VESSEL::GetAltitude() const { return record(handle)->alt; }

OBJHANDLE VESSEL::GetEquPos(double& longitude, double& latitude, double& radius) const {
    const hostvessel* v = record(handle);
    longitude = v->lon;
    latitude = v->lat;
    radius = hostPlanet(v->planet)->radius + v->alt;
    return planethandle(v->planet);
}

double VESSEL::GetPitch() const { return record(handle)->pitch; }
double VESSEL::GetBank() const { return record(handle)->bank; }
double VESSEL::GetAOA() const { return record(handle)->aoa; }

void VESSEL::GetGlobalPos(VECTOR3& pos) const { pos = frameof(*record(handle)).origin; }

void VESSEL::Global2Local(const VECTOR3& global, VECTOR3& local) const {
    local = frame_to_local(frameof(*record(handle)), global);
}

void VESSEL::Local2Global(const VECTOR3& local, VECTOR3& global) const {
    global = frame_to_global(frameof(*record(handle)), local);
}

void VESSEL::SetTouchdownPoints(const VECTOR3& pt1, const VECTOR3& pt2, const VECTOR3& pt3) const {
    hostvessel* v = record(handle);
    v->td[0] = pt1;
    v->td[1] = pt2;
    v->td[2] = pt3;
    v->tdsets++;
}
