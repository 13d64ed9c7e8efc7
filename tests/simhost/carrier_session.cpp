// A carrier, a rider on its deck and a walker beside it (see carrier_session.h).
#include "carrier_session.h"

#include <math.h>

#include "host_checks.h"
#include "host_world.h"

namespace {

constexpr double degree = 3.14159265358979323846 / 180;
constexpr double moon_radius = 1737400;
// The carrier's place: 1.5 km east of the sample pad, far from every surface of the
// sample Moon.
constexpr double carrier_lon = 0.05, carrier_lat = 0.001;
// The deck (carrier_fixture/dravost/Vessels/deck.cfg): a 20 m square 4 m above the
// carrier's origin, its centre 30 m ahead of it.
constexpr double deck_height = 4, deck_ahead = 30;

// The ground of today's simulator under the carrier and the walker, and under the
// rider a little lower; an older simulator has none.
#if HOST_GROUND_FUNCTIONS
constexpr double carrier_ground = 412.5, rider_ground = 411.25;
#else
constexpr double carrier_ground = 0, rider_ground = 0;
#endif

// A vessel of the class at metres east and north of the carrier's place, standing
// on the given ground.
host_vessel standing(const char* name, const char* cls, double cog, double size, double east, double north,
                     double ground) {
    const double lat = carrier_lat + north / moon_radius / degree;
    const double lon = carrier_lon + east / (moon_radius * cos(lat * degree)) / degree;
    host_vessel v = host_make_vessel(name, cls, cog, size, lon, lat);
    v.ground = ground;
    v.alt += ground;
    return v;
}

// Whether all three points lie at height y of the vessel's frame.
bool points_at(const host_vessel& v, double y, double tolerance) {
    for (const VECTOR3& p : v.td)
        if (fabs(p.y - y) > tolerance) return false;
    return true;
}

}  // namespace

int check_carrier_session(HMODULE plugin, int first_frame) {
    // Heading north-east: the deck's centre lies 30 m along that heading.
    const double heading = 0.7;
    host_vessel carrier = standing("Carrier", "QVCarrier", 2, 20, 0, 0, carrier_ground);
    carrier.heading = heading;
    const int c = host_add_vessel(carrier);
    // Over the deck's centre, heading north: its points lie within 4.7 m of it, on
    // the deck. With the carrier's heading taken as 0 (or as -0.7), the deck's
    // centre would lie 21 m (39 m) from the rider: no point of it on the deck.
    const int r = host_add_vessel(
        standing("Rider", "QVRider", 1.5, 4, deck_ahead * sin(heading), deck_ahead * cos(heading), rider_ground));
    // 40 m east: 31 m from the deck's centre, beyond its corners (14 m).
    const int w = host_add_vessel(standing("Walker", "QVWalker", 1.5, 4, 40, 0, carrier_ground));
    [[maybe_unused]] const int elevation_calls_before = host.elevation_calls;

    int frame = first_frame;
    for (int end = frame + 24; frame < end; ++frame) host_run_frame(plugin, frame, false);

    const host_vessel &vc = host.vessels[c], &vr = host.vessels[r], &vw = host.vessels[w];
    // The deck's top above the mean radius: the carrier's origin stands its COG
    // elevation above its ground.
    const double deck_top = carrier_ground + vc.cogelev + deck_height;
    // Heights come out in steps of acceps (0.01 m in the sample settings).
    const double rider_y = -(vr.cogelev + deck_top - rider_ground);
    check(vr.tdsets > 0 && points_at(vr, rider_y, 0.01),
          "the rider's points were lowered onto the deck %g m above its ground: %d sets, y = %g, %g, %g (expected %g)",
          deck_top - rider_ground, vr.tdsets, vr.td[0].y, vr.td[1].y, vr.td[2].y, rider_y);
    check(fabs(vr.alt - (deck_top + vr.cogelev)) < 0.01, "the rider stands on the deck at %g: %g",
          deck_top + vr.cogelev, vr.alt);
    check(vc.tdsets == 0 && points_at(vc, -vc.cogelev, 0) && vc.alt == carrier_ground + vc.cogelev,
          "the carrier stands on its ground, not on its own deck: %d sets, y = %g, altitude %g", vc.tdsets,
          vc.td[0].y, vc.alt);
    check(vw.tdsets == 0 && vw.alt == carrier_ground + vw.cogelev,
          "the walker beside the deck stands on the ground: %d sets, altitude %g", vw.tdsets, vw.alt);
#if HOST_GROUND_FUNCTIONS
    check(host.elevation_calls > elevation_calls_before,
          "the engine asked the simulator's ground through the plug-in: %d calls",
          host.elevation_calls - elevation_calls_before);
#endif
    return frame;
}
