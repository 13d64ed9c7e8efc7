// The vessel interface over the world's vessel records; frames from vessel_frame.h.
#include "vessel_frame.h"
#include "world_state.h"

// The simulator's vessel interface, over the stand-in's world.
using namespace qvhost;

namespace {

vessel_record* record(OBJHANDLE h) { return vessel_at(vessel_index_of(h)); }

vesselframe frame_of(const vessel_record& v) {
    const planet_record& p = *planet_at(v.planet);
    return vessel_frame(p.gpos, p.radius, v.lon, v.lat, v.alt, v.heading, v.pitch, v.bank);
}

}  // namespace

VESSEL::VESSEL(const OBJHANDLE hVessel, int /*fmodel*/) : handle(hVessel), sim_vessel(nullptr) {}

// `const OBJHANDLE`, as declared (see vessel.h).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-qualifiers"
const OBJHANDLE VESSEL::GetHandle() const { return handle; }

const OBJHANDLE VESSEL::GetSurfaceRef() const {
    const vessel_record* v = record(handle);
    return v ? encode_planet_handle(v->planet) : nullptr;
}
#pragma GCC diagnostic pop

char* VESSEL::GetName() const {
    vessel_record* v = record(handle);
    return v ? v->name : nullptr;
}

char* VESSEL::GetClassName() const {
    vessel_record* v = record(handle);
    return v && v->has_class ? v->class_name : nullptr;
}

double VESSEL::GetCOG_elev() const { return record(handle)->cogelev; }
double VESSEL::GetSize() const { return record(handle)->size; }

// The camera keeps its distance in units of its target's size, so resizing the
// focus vessel moves the camera (plug-ins that resize a vessel correct for it).
void VESSEL::SetSize(double size) const {
    vessel_record* v = record(handle);
    int index = vessel_index_of(handle);
    if (index == world.focus && v->size > 0 && size > 0) world.camera_distance *= size / v->size;
    v->size = size;
    v->size_sets++;
}

double VESSEL::GetAltitude() const { return record(handle)->alt; }

OBJHANDLE VESSEL::GetEquPos(double& longitude, double& latitude, double& radius) const {
    const vessel_record* v = record(handle);
    longitude = v->lon;
    latitude = v->lat;
    radius = planet_at(v->planet)->radius + v->alt;
    return encode_planet_handle(v->planet);
}

double VESSEL::GetPitch() const { return record(handle)->pitch; }
double VESSEL::GetBank() const { return record(handle)->bank; }
double VESSEL::GetAOA() const { return record(handle)->aoa; }

void VESSEL::GetGlobalPos(VECTOR3& pos) const { pos = frame_of(*record(handle)).origin; }

void VESSEL::Global2Local(const VECTOR3& global, VECTOR3& local) const {
    local = frame_to_local(frame_of(*record(handle)), global);
}

void VESSEL::Local2Global(const VECTOR3& local, VECTOR3& global) const {
    global = frame_to_global(frame_of(*record(handle)), local);
}

void VESSEL::SetTouchdownPoints(const VECTOR3& pt1, const VECTOR3& pt2, const VECTOR3& pt3) const {
    vessel_record* v = record(handle);
    v->td[0] = pt1;
    v->td[1] = pt2;
    v->td[2] = pt3;
    v->touchdown_sets++;
}
