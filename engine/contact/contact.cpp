// The per-vessel contact step (see contact.h): the elevation under the vessel,
// the three clamps, the two ways of moving the points, rounding, the new size and
// change detection against the points last produced for the vessel or its class.
#include "contact/contact.h"

#include <cmath>

#include "dravost/engine_contract.h"
#include "math/geometry.h"

namespace dravost {

namespace {

// Implementation 0: every point moves e along the direction to the planet centre.
void move_along(vec3 pts[3], double e, const vec3& dir) {
    for (int k = 0; k < 3; ++k) pts[k] = vadd(pts[k], vscale(dir, e));
}

// Implementation 1: the move tilt-compensated by the angle between the points'
// plane and the down direction. A plane parallel to the down direction, collinear
// points or a zero direction give no defined move: the points stay.
void move_tilted(vec3 pts[3], double e, const vec3& dir) {
    const vec3 &p1 = pts[0], &p2 = pts[1], &p3 = pts[2];
    vec3 n = mkvec((p2.z - p3.z) * p1.y + (p3.z - p1.z) * p2.y + (p1.z - p2.z) * p3.y,
                     (p2.x - p3.x) * p1.z + (p3.x - p1.x) * p2.z + (p1.x - p2.x) * p3.z,
                     (p2.y - p3.y) * p1.x + (p3.y - p1.y) * p2.x + (p1.y - p2.y) * p3.x);
    double lens = vlen(n) * vlen(dir);
    if (!(lens > 0)) return;
    double c = vdot(n, dir) / lens;
    if (c > 1) c = 1;  // rounding may carry the cosine past its range
    if (c < -1) c = -1;
    if (c == 0 || !std::isfinite(c)) return;
    double m = (1 - std::sqrt(1 - c * c)) * (e / c);
    if (!std::isfinite(m)) return;
    for (int k = 0; k < 3; ++k) {
        pts[k].x += m * dir.x;
        pts[k].y -= e;
        pts[k].z += m * dir.z;
    }
}

// A vessel more than this far above where it would rest is off the ground: its
// points stay where they are.
constexpr double off_ground_margin = 5;

// The correction after its three clamps, in this order: off the ground, the sphere
// lock, and the lift limit of one call.
double clamp_elevation(const engine_settings& settings, double e, double h, double alt) {
    if (e >= 0 && e + h + off_ground_margin < alt) e = 0;
    if (settings.spherelock && e < -h) e = -h;
    if (e > alt - h + settings.ugvspd) e = alt - h + settings.ugvspd;
    // A settings file can make ugvspd infinite ("1e99999"); the lift limit is then
    // no distance at all, and the points stay where they are.
    if (!std::isfinite(e)) e = 0;
    return e;
}

}  // namespace

void contact_step(const elevation_world& world, vessel_tables& vessels, int32_t planet, int32_t cls,
                  const maincalltyp& in, mainrestyp& res) {
    const engine_settings& settings = world.settings;
    const class_record& vclass = vessels.classes[static_cast<size_t>(cls)];
    const int32_t ri = find_vessel(vessels, in.vhandle);
    registered_vessel* reg = ri >= 0 ? &vessels.registered[static_cast<size_t>(ri)] : nullptr;

    // Collisions off: nothing new; the vessel keeps its own last points and size.
    if (reg && !reg->collide) {
        for (int k = 0; k < 3; ++k) res.td[k] = vto3(reg->lasttd[k]);
        res.newsize = vclass.vsize;
        res.cogelev = reg->cogelev;
        return;
    }
    if (!reg && !vclass.collide) return;

    const vec3 dir = vnorm(vfrom3(in.pcentre));
    const double h = reg ? reg->cogelev : vclass.cogelev;
    if (reg) reg->planet = planet;
    res.cogelev = h;
    vec3 pts[3];
    for (int k = 0; k < 3; ++k) pts[k] = reg ? reg->td[k] : vclass.td[k];

    const elevation_result found =
        full_elevation(world, planet, query_mode::within_window, in.alt, in.lat, in.lon, &in.vhandle);
    double e = found.height;
    res.tests = found.tests;
    res.restalt = e + h;
    if (reg) {
        reg->atl = in.alt - (e + h);
        reg->tested = found.tests != 0;
    }

    e = clamp_elevation(settings, e, h, in.alt);
    // A record whose planet centre is not a direction (not a number, or none) gives
    // no way down: the points stay rather than become NaN.
    const bool has_down = std::isfinite(dir.x) && std::isfinite(dir.y) && std::isfinite(dir.z);
    if (has_down && settings.implement == implement_along_centre) move_along(pts, e, dir);
    else if (has_down && settings.implement == implement_tilt_compensated) move_tilted(pts, e, dir);

    for (int k = 0; k < 3; ++k) {
        vround(pts[k], settings.acceps);
        res.td[k] = vto3(pts[k]);
    }
    res.newsize = e >= 0 ? vclass.vsize + e : vclass.vsize - e;

    vec3* last = reg ? reg->lasttd : vessels.class_cache[static_cast<size_t>(cls)].lasttd;
    if (vequal(pts[0], last[0]) && vequal(pts[1], last[1]) && vequal(pts[2], last[2])) return;
    for (int k = 0; k < 3; ++k) last[k] = pts[k];
    res.status = contact_status::new_points;
}

}  // namespace dravost
