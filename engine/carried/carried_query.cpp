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

double component(const vec3& v, int k) { return k == 0 ? v.x : k == 1 ? v.y : v.z; }

// The line in a carrier's frame, for a first look at a candidate there: along the
// axis it is most nearly parallel to (a), its other two coordinates (u, v) change
// by `slope_u` and `slope_v` per metre of a.
struct local_line {
    int a = 1, u = 2, v = 0;
    vec3 start;
    double slope_u = 0, slope_v = 0;
    double margin = 0;
};

local_line make_local_line(const vec3& start, const vec3& dir, double margin) {
    local_line l;
    const double ax = std::fabs(dir.x), ay = std::fabs(dir.y), az = std::fabs(dir.z);
    l.a = ax >= ay && ax >= az ? 0 : ay >= az ? 1 : 2;
    l.u = (l.a + 1) % 3;
    l.v = (l.a + 2) % 3;
    l.start = start;
    const double da = component(dir, l.a);
    l.slope_u = component(dir, l.u) / da;
    l.slope_v = component(dir, l.v) / da;
    l.margin = margin;
    return l;
}

// Whether the line, over the stretch of a where the triangle lies, passes within
// its box in u and v (widened by the margin): no triangle it crosses fails this.
bool may_cross(const local_line& l, const patch_record& p) {
    const double a0 = min3(component(p.p0, l.a), component(p.p1, l.a), component(p.p2, l.a)) - component(l.start, l.a);
    const double a1 = max3(component(p.p0, l.a), component(p.p1, l.a), component(p.p2, l.a)) - component(l.start, l.a);
    auto overlaps = [&](int k, double slope) {
        const double at0 = component(l.start, k) + a0 * slope, at1 = component(l.start, k) + a1 * slope;
        const double lo = min3(component(p.p0, k), component(p.p1, k), component(p.p2, k)) - l.margin;
        const double hi = max3(component(p.p0, k), component(p.p1, k), component(p.p2, k)) + l.margin;
        return !(max2(at0, at1) < lo || min2(at0, at1) > hi);
    };
    return overlaps(l.u, l.slope_u) && overlaps(l.v, l.slope_v);
}

void examine(carried_search& s, const carrier_pose& pose, const local_line& local, uint32_t index) {
    const patch_record& p = s.carried.patches[index];
    if (s.mode == query_mode::within_window) {
        const double above_carrier = s.above_sphere - pose.altitude;
        if (above_carrier < p.psa || above_carrier > p.pea) return;
    }
    if (!may_cross(local, p)) return;
    ++s.tests;
    if (s.line.axes < 0) return;
    const vec3 c0 = place_on_carrier(pose, p.p0), c1 = place_on_carrier(pose, p.p1),
               c2 = place_on_carrier(pose, p.p2);
    const crossing x = cross_triangle(s.line, c0, c1, c2);
    if (!x.hit) return;
    if (!(vdot(x.point, s.start) > 0)) return;  // beyond the centre, not under the location
    const double h = vlen(x.point) - s.radius;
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
    for (const carrier_pose& pose : carried.poses) {
        if (pose.planet != planet || !pose_is_current(carried, pose)) continue;
        if (self && pose.handle == *self) continue;
        if (!carrier_may_be_under(pose, lat, lon)) continue;
        const carried_index& index = carried.classes[static_cast<size_t>(pose.carried_class)].index;
        const vec3 local_start = into_carrier_frame(pose, start);
        const vec3 local_dir = into_carrier_frame(pose, mkvec(0, 0, 0));
        const vec3 dir = vsub(local_dir, local_start);
        const local_line local = make_local_line(local_start, dir, index_margin(index));
        for_each_candidate(index, local_start, dir, [&](uint32_t i) { examine(s, pose, local, i); });
    }
    r.tests = s.tests;
    if (s.best_patch >= 0) {
        r.hit = true;
        r.carried = true;
        r.patch = s.best_patch;
        r.carrier = s.best_carrier;
        r.height = s.best;
        for (size_t d = 0; d < carried.definitions.size(); ++d)
            if (carried.definitions[d].first <= s.best_patch && s.best_patch <= carried.definitions[d].last)
                r.surface = static_cast<int32_t>(d);
    }
    return r;
}

}  // namespace dravost
