// The per-vessel contact step (see contact.h): the elevation under the vessel,
// the three clamps, the two ways of moving the points, rounding, the new size and
// change detection against the points last produced for the vessel or its class.
#include "contact.h"

#include <cmath>

#include "elevation.h"
#include "engine_state.h"
#include "geometry.h"
#include "vessels.h"

namespace {

// Implementation 0: every point moves e along the direction to the planet centre.
void movealong(vectyp pts[3], double e, const vectyp& dir) {
    for (int k = 0; k < 3; ++k) pts[k] = vadd(pts[k], vscale(dir, e));
}

// Implementation 1: the move tilt-compensated by the angle between the points'
// plane and the down direction. A plane parallel to the down direction, collinear
// points or a zero direction give no defined move: the points stay.
void movetilted(vectyp pts[3], double e, const vectyp& dir) {
    const vectyp &p1 = pts[0], &p2 = pts[1], &p3 = pts[2];
    vectyp n = mkvec((p2.z - p3.z) * p1.y + (p3.z - p1.z) * p2.y + (p1.z - p2.z) * p3.y,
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

// The correction after its three clamps, in this order: off the ground, the sphere
// lock, and the lift limit of one call.
double clampelevation(double e, double h, double alt) {
    if (e >= 0 && e + h + 5 < alt) e = 0;
    if (eng.set.spherelock && e < -h) e = -h;
    if (e > alt - h + eng.set.ugvspd) e = alt - h + eng.set.ugvspd;
    // A settings file can make ugvspd infinite ("1e99999"); the lift limit is then
    // no distance at all, and the points stay where they are.
    if (!std::isfinite(e)) e = 0;
    return e;
}

}  // namespace

void contactstep(int32_t planet, int32_t cls, const maincalltyp& in, mainrestyp& res) {
    const vstyp& vclass = eng.classes[static_cast<size_t>(cls)];
    const int32_t ri = findvessel(in.vhandle);
    rvstyp* reg = ri >= 0 ? &eng.vessels[static_cast<size_t>(ri)] : nullptr;

    // Collisions off: nothing new; the vessel keeps its own last points and size.
    if (reg && !reg->collide) {
        for (int k = 0; k < 3; ++k) res.td[k] = vto3(reg->lasttd[k]);
        res.newsize = vclass.vsize;
        res.cogelev = reg->cogelev;
        return;
    }
    if (!reg && !vclass.collide) return;

    const vectyp dir = vnorm(vfrom3(in.pcentre));
    const double h = reg ? reg->cogelev : vclass.cogelev;
    if (reg) reg->planet = planet;
    res.cogelev = h;
    vectyp pts[3];
    for (int k = 0; k < 3; ++k) pts[k] = reg ? reg->td[k] : vclass.td[k];

    eng.testcount = 0;
    double e = elevation(planet, 0, in.lon, in.lat, in.alt);
    res.tests = eng.testcount;
    res.restalt = e + h;
    if (reg) {
        reg->atl = in.alt - (e + h);
        reg->tested = eng.testcount != 0;
    }

    e = clampelevation(e, h, in.alt);
    if (eng.set.implement == 0) movealong(pts, e, dir);
    else if (eng.set.implement == 1) movetilted(pts, e, dir);

    for (int k = 0; k < 3; ++k) {
        vround(pts[k], eng.set.acceps);
        res.td[k] = vto3(pts[k]);
    }
    res.newsize = e >= 0 ? vclass.vsize + e : vclass.vsize - e;

    vectyp* last = reg ? reg->lasttd : eng.classcache[static_cast<size_t>(cls)].lasttd;
    if (vequal(pts[0], last[0]) && vequal(pts[1], last[1]) && vequal(pts[2], last[2])) return;
    for (int k = 0; k < 3; ++k) last[k] = pts[k];
    res.status = 2;
}
