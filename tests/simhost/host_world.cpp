// The test host's world (see host_world.h).
#include "host_world.h"

#include <math.h>
#include <string.h>

host_world host;

namespace {

// A vessel add-on's object as the simulator holds it: its class derives from
// VESSEL and adds virtual functions, so the VESSEL part follows the function table
// pointer and a VESSEL* does not point at the object's start.
class addon_vessel : public VESSEL {
  public:
    explicit addon_vessel(OBJHANDLE h) : VESSEL(h) {}
    virtual ~addon_vessel() = default;
    virtual void clbkPostStep(double /*simt*/, double /*simdt*/, double /*mjd*/) {}
};

}  // namespace

host_vessel host_make_vessel(const char* name, const char* cls, double cog, double size, double lon_deg,
                             double lat_deg) {
    constexpr double degree = 3.14159265358979323846 / 180;
    host_vessel v{};
    strncpy(v.name, name, sizeof v.name - 1);
    if (cls) strncpy(v.classname, cls, sizeof v.classname - 1);
    v.cogelev = cog;
    v.size = size;
    v.lon = lon_deg * degree;
    v.lat = lat_deg * degree;
    v.alt = cog;  // standing on the sphere
    v.td[0] = VECTOR3{{0, -cog, size}};
    v.td[1] = VECTOR3{{-3.5, -cog, -3}};
    v.td[2] = VECTOR3{{3.5, -cog, -3}};
    return v;
}

int host_add_vessel(const host_vessel& v) {
    int index = host.vessel_count++;
    host_vessel& added = host.vessels[index];
    added = v;
    if (!added.object) added.object = &added;
    added.iface = new addon_vessel(added.object);
    return index;
}

OBJHANDLE host_vessel_handle(int index) { return host.vessels[index].object; }
OBJHANDLE host_planet_handle() { return &host.planet; }

double host_ground_at(double lon, double lat) {
    constexpr double footprint = 25;
    double ground = 0, nearest = footprint;
    for (int i = 0; i < host.vessel_count; ++i) {
        const host_vessel& v = host.vessels[i];
        // Distances of metres on a planet of thousands of kilometres: flat enough.
        const double east = (lon - v.lon) * cos(lat) * host.planet.radius, north = (lat - v.lat) * host.planet.radius;
        const double d = sqrt(east * east + north * north);
        if (d < nearest) {
            nearest = d;
            ground = v.ground;
        }
    }
    return ground;
}

void host_update_world() {
    for (int i = 0; i < host.vessel_count; ++i) {
        host_vessel& v = host.vessels[i];
        double lowest = v.td[0].y;
        for (const VECTOR3& p : v.td) lowest = p.y < lowest ? p.y : lowest;
        v.alt = v.ground - lowest;
    }
}

void host_run_frame(HMODULE plugin, int frame, bool also_timestep) {
    using stepfn = void (*)(double, double, double);
    double dt = 0.05, start = (frame - 1) * dt, end = frame * dt;
    auto pre = reinterpret_cast<stepfn>(reinterpret_cast<void*>(GetProcAddress(plugin, "opcPreStep")));
    auto post = reinterpret_cast<stepfn>(reinterpret_cast<void*>(GetProcAddress(plugin, "opcPostStep")));
    auto old = reinterpret_cast<stepfn>(reinterpret_cast<void*>(GetProcAddress(plugin, "opcTimestep")));
    if (pre) pre(start, dt, 51544.5 + start / 86400);
    host_update_world();
    if (post) post(end, dt, 51544.5 + end / 86400);
    if (also_timestep && old) old(end, dt, 51544.5 + end / 86400);
}
