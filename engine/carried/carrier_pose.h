// A carrier's pose from its maincall record: its position from longitude, latitude
// and altitude, its attitude from the planet's centre in its frame (the local down)
// and the simulator's heading, which turns it about the local vertical.
#pragma once
#include "carried/carried_tables.h"
#include "dravost/records.h"

namespace dravost {

// The pose of a vessel at (lon, lat) whose origin lies `above_sphere` metres above
// the mean sphere of a planet of the radius given, turned as `pcentre` and
// `heading` say. False (and the pose untouched) when a number is not finite, the
// planet's centre lies at the origin, or the origin would not lie above the centre.
bool make_carrier_pose(double lon, double lat, double above_sphere, const v3typ& pcentre, double heading,
                       double radius, double reach, carrier_pose& pose);

// A point of the vessel's frame on the planet (planet-centred, metres), and a
// planet-centred point in the vessel's frame. Every carried corner is placed by the
// first, so that a carried triangle is where the same triangle placed by hand
// would be.
inline vec3 place_on_carrier(const carrier_pose& pose, const vec3& c) {
    const vec3 offset = vadd(vadd(vscale(pose.right, c.x), vscale(pose.up, c.y)), vscale(pose.forward, c.z));
    return vadd(pose.origin, offset);
}
inline vec3 into_carrier_frame(const carrier_pose& pose, const vec3& q) {
    const vec3 d = vsub(q, pose.origin);
    return mkvec(vdot(d, pose.right), vdot(d, pose.up), vdot(d, pose.forward));
}

// Whether a location's vertical line can meet the carrier's triangles at all.
bool carrier_may_be_under(const carrier_pose& pose, double lat, double lon);

}  // namespace dravost
