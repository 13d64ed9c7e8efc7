// The test host's world (see host_world.h).
#include "host_world.h"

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

int host_add_vessel(const host_vessel& v) {
    int index = host.vessel_count++;
    host.vessels[index] = v;
    host.vessels[index].iface = new addon_vessel(&host.vessels[index]);
    return index;
}

OBJHANDLE host_vessel_handle(int index) { return &host.vessels[index]; }
OBJHANDLE host_planet_handle() { return &host.planet; }

void host_update_world() {
    for (int i = 0; i < host.vessel_count; ++i) {
        host_vessel& v = host.vessels[i];
        double lowest = v.td[0].y;
        for (const VECTOR3& p : v.td) lowest = p.y < lowest ? p.y : lowest;
        v.alt = -lowest;
    }
}
