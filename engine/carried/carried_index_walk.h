// The walk of a line through a carried class's index (see carried_index.h): the
// line clipped to the class's box, then, column by column of the grid it is most
// nearly parallel to, the cells its shadow passes through.
#pragma once
#include <algorithm>
#include <cmath>

namespace dravost {

namespace index_walk {

inline double component(const vec3& v, int32_t k) { return k == 0 ? v.x : k == 1 ? v.y : v.z; }

// The cell of a coordinate, clamped to the grid.
inline int32_t cell_of(double x, double origin, double size, int32_t count) {
    const double c = std::floor((x - origin) / size);
    if (!(c >= 0)) return 0;  // NaN too
    if (c >= count - 1) return count - 1;
    return static_cast<int32_t>(c);
}

}  // namespace index_walk

template <class Visit> void for_each_candidate(const carried_index& index, const vec3& start, const vec3& dir,
                                               Visit&& visit) {
    using index_walk::component;
    if (index.triangles == 0) return;
    const double margin = index_margin(index);
    // The stretch of the line inside the widened box: t from t0 to t1.
    double t0 = -HUGE_VAL, t1 = HUGE_VAL;
    for (int32_t k = 0; k < 3; ++k) {
        const double s = component(start, k), d = component(dir, k);
        const double lo = component(index.lo, k) - margin, hi = component(index.hi, k) + margin;
        if (d == 0) {
            if (!(s >= lo && s <= hi)) return;
            continue;
        }
        double a = (lo - s) / d, b = (hi - s) / d;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    if (!(t0 <= t1)) return;
    // The grid the line is most nearly parallel to.
    const double ax = std::fabs(dir.x), ay = std::fabs(dir.y), az = std::fabs(dir.z);
    const int32_t axis = ax >= ay && ax >= az ? 0 : ay >= az ? 1 : 2;
    const axis_grid& g = index.grids[axis];
    const int32_t ku = (axis + 1) % 3, kv = (axis + 2) % 3;
    const double su = component(start, ku), du = component(dir, ku);
    const double sv = component(start, kv), dv = component(dir, kv);
    // The shadow: from (ua, va) at t0 to (ub, vb) at t1, in the plane of u and v.
    const double ua = su + t0 * du, ub = su + t1 * du;
    const double va = sv + t0 * dv, vb = sv + t1 * dv;
    const double umin = std::min(ua, ub) - margin, umax = std::max(ua, ub) + margin;
    const double vmin_all = std::min(va, vb) - margin, vmax_all = std::max(va, vb) + margin;
    const int32_t i0 = index_walk::cell_of(umin, g.u0, g.cell_u, g.nu);
    const int32_t i1 = index_walk::cell_of(umax, g.u0, g.cell_u, g.nu);
    for (int32_t i = i0; i <= i1; ++i) {
        // The shadow's v over this column's u (the whole v range where the shadow
        // runs along v alone).
        double vlo = vmin_all, vhi = vmax_all;
        if (i0 != i1 && du != 0) {
            const double cu0 = std::max(umin, g.u0 + i * g.cell_u - margin);
            const double cu1 = std::min(umax, g.u0 + (i + 1) * g.cell_u + margin);
            const double w0 = sv + ((cu0 - su) / du) * dv, w1 = sv + ((cu1 - su) / du) * dv;
            vlo = std::max(vmin_all, std::min(w0, w1) - margin);
            vhi = std::min(vmax_all, std::max(w0, w1) + margin);
            if (!(vlo <= vhi)) vlo = vmin_all, vhi = vmax_all;  // rounding: take the column whole
        }
        const int32_t j0 = index_walk::cell_of(vlo, g.v0, g.cell_v, g.nv);
        const int32_t j1 = index_walk::cell_of(vhi, g.v0, g.cell_v, g.nv);
        for (int32_t j = j0; j <= j1; ++j) {
            const size_t c = static_cast<size_t>(i) * static_cast<size_t>(g.nv) + static_cast<size_t>(j);
            for (uint32_t e = g.start[c]; e < g.start[c + 1]; ++e) visit(g.entries[e]);
        }
    }
}

}  // namespace dravost
