// The stand-in's physics (see physics.h).
#include "physics.h"

#include <algorithm>
#include <cmath>

#include "world.h"

double restaltitude(int vessel) {
    hostvessel& v = *hostVessel(vessel);
    VESSEL* vi = oapiGetVesselInterface(hostVesselHandle(vessel));
    VECTOR3 centre = hostPlanet(v.planet)->gpos;
    VECTOR3 pos{};
    vi->GetGlobalPos(pos);
    VECTOR3 up{pos.x - centre.x, pos.y - centre.y, pos.z - centre.z};
    double r = std::sqrt(up.x * up.x + up.y * up.y + up.z * up.z);
    double lowest = 0;
    for (int k = 0; k < 3; ++k) {
        VECTOR3 g{};
        vi->Local2Global(v.td[k], g);
        double h = ((g.x - pos.x) * up.x + (g.y - pos.y) * up.y + (g.z - pos.z) * up.z) / r;
        lowest = k == 0 ? h : std::min(lowest, h);
    }
    return -lowest;
}

void movevessel(int vessel, motion& m, double dt) {
    hostvessel& v = *hostVessel(vessel);
    const hostplanet& p = *hostPlanet(v.planet);
    if (m.speed != 0) {
        double r = p.radius + v.alt;
        v.lat += m.speed * std::cos(v.heading) * dt / r;
        v.lon += m.speed * std::sin(v.heading) * dt / (r * std::cos(v.lat));
    }
    double rest = restaltitude(vessel);
    if (v.alt > rest) {
        m.vspeed += p.gravity * dt;
        v.alt -= m.vspeed * dt;
        m.resting = false;
    }
    // The sphere holds the lowest point: a vessel at or below its rest altitude is
    // put on it (and so lifted when its points were moved down).
    if (v.alt <= rest) {
        v.alt = rest;
        m.vspeed = 0;
        m.resting = true;
    }
}
