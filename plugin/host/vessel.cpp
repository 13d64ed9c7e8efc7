// The vessel interface over the world's vessel records. The vessel frame has x to
// the right, y up and z forward; at zero pitch and bank y is the local vertical and
// z points along the heading (from north towards east). Planets do not turn.
#include <cmath>
#include <cstring>

#include "world_state.h"

namespace {

struct vesselframe {
    VECTOR3 origin;  // global position of the vessel
    VECTOR3 right, up, forward;
};

VECTOR3 comb(double a, const VECTOR3& u, double b, const VECTOR3& v) {
    return VECTOR3{a * u.x + b * v.x, a * u.y + b * v.y, a * u.z + b * v.z};
}

hostvessel* record(OBJHANDLE h) { return hostVessel(vesselindex(h)); }

vesselframe frameof(const hostvessel& v) {
    const hostplanet& p = *hostPlanet(v.planet);
    double sl = std::sin(v.lon), cl = std::cos(v.lon), sp = std::sin(v.lat), cp = std::cos(v.lat);
    VECTOR3 up{cp * cl, cp * sl, sp};
    VECTOR3 east{-sl, cl, 0};
    VECTOR3 north{-sp * cl, -sp * sl, cp};
    // Heading turns forward from north towards east; right is then east of it.
    VECTOR3 fwd = comb(std::cos(v.heading), north, std::sin(v.heading), east);
    VECTOR3 right = comb(std::cos(v.heading), east, -std::sin(v.heading), north);
    // Pitch raises the nose, bank lowers the right wing.
    VECTOR3 fwd1 = comb(std::cos(v.pitch), fwd, std::sin(v.pitch), up);
    VECTOR3 up1 = comb(-std::sin(v.pitch), fwd, std::cos(v.pitch), up);
    VECTOR3 up2 = comb(std::cos(v.bank), up1, std::sin(v.bank), right);
    VECTOR3 right2 = comb(std::cos(v.bank), right, -std::sin(v.bank), up1);
    double r = p.radius + v.alt;
    VECTOR3 origin{p.gpos.x + r * up.x, p.gpos.y + r * up.y, p.gpos.z + r * up.z};
    return vesselframe{origin, right2, up2, fwd1};
}

double dot(const VECTOR3& a, const VECTOR3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

VESSEL::VESSEL(OBJHANDLE hVessel, int /*fmodel*/) : handle(hVessel) {}
VESSEL::~VESSEL() = default;

OBJHANDLE VESSEL::GetHandle() const { return handle; }

OBJHANDLE VESSEL::GetSurfaceRef() const {
    const hostvessel* v = record(handle);
    return v ? planethandle(v->planet) : nullptr;
}

const char* VESSEL::GetName() const {
    const hostvessel* v = record(handle);
    return v ? v->name : "";
}

const char* VESSEL::GetClassName() const {
    const hostvessel* v = record(handle);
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

void VESSEL::GetEquPos(double& longitude, double& latitude, double& radius) const {
    const hostvessel* v = record(handle);
    longitude = v->lon;
    latitude = v->lat;
    radius = hostPlanet(v->planet)->radius + v->alt;
}

double VESSEL::GetPitch() const { return record(handle)->pitch; }
double VESSEL::GetBank() const { return record(handle)->bank; }
double VESSEL::GetAOA() const { return record(handle)->aoa; }

void VESSEL::GetGlobalPos(VECTOR3& pos) const { pos = frameof(*record(handle)).origin; }

void VESSEL::Global2Local(const VECTOR3& glob, VECTOR3& loc) const {
    vesselframe f = frameof(*record(handle));
    VECTOR3 d{glob.x - f.origin.x, glob.y - f.origin.y, glob.z - f.origin.z};
    loc = VECTOR3{dot(d, f.right), dot(d, f.up), dot(d, f.forward)};
}

void VESSEL::Local2Global(const VECTOR3& loc, VECTOR3& glob) const {
    vesselframe f = frameof(*record(handle));
    glob = VECTOR3{f.origin.x + loc.x * f.right.x + loc.y * f.up.x + loc.z * f.forward.x,
                   f.origin.y + loc.x * f.right.y + loc.y * f.up.y + loc.z * f.forward.y,
                   f.origin.z + loc.x * f.right.z + loc.y * f.up.z + loc.z * f.forward.z};
}

void VESSEL::SetTouchdownPoints(const VECTOR3& pt1, const VECTOR3& pt2, const VECTOR3& pt3) const {
    hostvessel* v = record(handle);
    v->td[0] = pt1;
    v->td[1] = pt2;
    v->td[2] = pt3;
    v->tdsets++;
}
