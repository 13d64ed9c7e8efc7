// The stand-in's physics (see physics.h).
#include "physics.h"

#include <algorithm>
#include <cmath>

#include "world.h"

namespace qvsim {

namespace {

// The ground's elevation under a point given in the global frame.
double ground_under(int planet, const VECTOR3& centre, const VECTOR3& point) {
    const double x = point.x - centre.x, y = point.y - centre.y, z = point.z - centre.z;
    return qvhost::ground_elevation(planet, std::atan2(y, x), std::atan2(z, std::sqrt(x * x + y * y)));
}

}  // namespace

double rest_altitude(int vessel) {
    qvhost::vessel_record& v = *qvhost::vessel_at(vessel);
    VESSEL* vi = oapiGetVesselInterface(qvhost::vessel_handle(vessel));
    VECTOR3 centre = qvhost::planet_at(v.planet)->gpos;
    VECTOR3 pos{};
    vi->GetGlobalPos(pos);
    VECTOR3 up{pos.x - centre.x, pos.y - centre.y, pos.z - centre.z};
    double r = std::sqrt(up.x * up.x + up.y * up.y + up.z * up.z);
    // Without ground the sphere holds every point alike, and nothing need be asked.
    const bool ground = qvhost::ground_shape_count() > 0;
    double rest = 0;
    for (int k = 0; k < 3; ++k) {
        VECTOR3 g{};
        vi->Local2Global(v.td[k], g);
        // The point's height above the origin along the local vertical; it touches
        // when the origin stands that much below the ground under it.
        double h = ((g.x - pos.x) * up.x + (g.y - pos.y) * up.y + (g.z - pos.z) * up.z) / r;
        double touch = ground ? ground_under(v.planet, centre, g) - h : -h;
        rest = k == 0 ? touch : std::max(rest, touch);
    }
    return rest;
}

void move_vessel(int vessel, motion& m, double dt) {
    qvhost::vessel_record& v = *qvhost::vessel_at(vessel);
    const qvhost::planet_record& p = *qvhost::planet_at(v.planet);
    if (m.speed != 0) {
        double r = p.radius + v.alt;
        v.lat += m.speed * std::cos(v.heading) * dt / r;
        v.lon += m.speed * std::sin(v.heading) * dt / (r * std::cos(v.lat));
    }
    settle(vessel, m, dt);
}

void settle(int vessel, motion& m, double dt) {
    qvhost::vessel_record& v = *qvhost::vessel_at(vessel);
    const qvhost::planet_record& p = *qvhost::planet_at(v.planet);
    double rest = rest_altitude(vessel);
    if (v.alt > rest) {
        m.fall_speed += p.gravity * dt;
        v.alt -= m.fall_speed * dt;
        m.resting = false;
    }
    // The ground holds the lowest point: a vessel at or below its rest altitude is
    // put on it (and so lifted when its points were moved down).
    if (v.alt <= rest) {
        v.alt = rest;
        m.fall_speed = 0;
        m.resting = true;
    }
}

}  // namespace qvsim
