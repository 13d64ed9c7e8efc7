// The elevation query over carried surfaces (see carried_query.h). Each carrier
// that may lie under the location is looked at through its class's index: the line
// is brought into the carrier's frame to find the candidates, and each candidate
// is placed on the planet and tested there exactly as a fixed triangle is, so that
// a carried surface answers as the same triangles placed by hand would.
#include "carried/carried_query.h"

#include <cmath>

#include "carried/carrier_pose.h"
#include "carried/carriers.h"
#include "math/line_triangle.h"
#include "query/elevation.h"

namespace dravost {

namespace {

// Lower than any height a hit can have.
constexpr double nohit = -2147483647.0;

struct carried_search {
    const carried_tables& carried;
    query_mode mode;
    double above_sphere;  // the vessel's altitude above the mean sphere
    double radius;
    vec3 start;
    prepared_line line;
    double best = nohit;
    int32_t best_patch = -1;
    vhandletyp best_carrier = 0;
    int32_t tests = 0;
};

void examine(carried_search& s, const carrier_pose& pose, uint32_t index) {
    const carried_patch& p = s.carried.patches[index];
    // The window moved up by the carrier's altitude, as a fixed patch placed there by
    // hand would have it: the same comparison, to the last bit.
    if (s.mode == query_mode::within_window &&
        (s.above_sphere < p.psa + pose.altitude || s.above_sphere > p.pea + pose.altitude))
        return;
    ++s.tests;
    if (s.line.axes < 0) return;
    const vec3 c0 = place_on_carrier(pose, p.p0), c1 = place_on_carrier(pose, p.p1),
               c2 = place_on_carrier(pose, p.p2);
    const crossing x = with_line_axes(s.line, [&](auto axes) { return cross_triangle(axes, s.line, c0, c1, c2); });
    double h;
    if (!crossing_height(x, s.start, s.radius, h)) return;
    // A tie goes to the patch first in the table, then to the lower handle: the same
    // answer whatever order the carriers are kept in.
    if (h > s.best || (h == s.best && (static_cast<int32_t>(index) < s.best_patch ||
                                       (static_cast<int32_t>(index) == s.best_patch && pose.handle < s.best_carrier)))) {
        s.best = h;
        s.best_patch = static_cast<int32_t>(index);
        s.best_carrier = pose.handle;
    }
}

}  // namespace

elevation_result carried_elevation(const carried_tables& carried, const engine_settings& settings, int32_t planet,
                                   double radius, query_mode mode, double above_sphere, double lat, double lon,
                                   const vhandletyp* self) {
    elevation_result r;
    if (carried.poses.empty()) return r;
    if (mode != query_mode::within_window && mode != query_mode::all_altitudes) return r;
    const double rho =
        mode == query_mode::within_window ? above_sphere + radius + settings.ray_start : 2 * radius + above_sphere;
    const vec3 start = point_at(rho, lat, lon);
    carried_search s{carried, mode, above_sphere, radius, start, prepare_line(start, mkvec(0, 0, 0))};
    for_each_pose_near(carried, lat, [&](const carrier_pose& pose) {
        if (pose.planet != planet) return;
        if (self && pose.handle == *self) return;
        if (!carrier_may_be_under(pose, lat, lon)) return;
        const carried_index& index = carried.classes[static_cast<size_t>(pose.carried_class)].index;
        const vec3 local_start = into_carrier_frame(pose, start);
        const vec3 dir = vsub(pose.centre, local_start);
        const local_line local = make_local_line(index, local_start, dir);
        for_each_candidate(index, local, carried.patches.data(), [&](uint32_t i) { examine(s, pose, i); });
    });
    r.tests = s.tests;
    if (s.best_patch >= 0) {
        r.hit = true;
        r.carried = true;
        r.patch = s.best_patch;
        r.carrier = s.best_carrier;
        r.height = s.best;
        r.surface = definition_of_patch(carried, s.best_patch);
    }
    return r;
}

}  // namespace dravost
