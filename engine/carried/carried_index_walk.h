// The walk of a line through a carried class's index (see carried_index.h): the
// line clipped to the class's box, then, column by column of the grid it is most
// nearly parallel to, the cells its shadow passes through.
#pragma once
#include <algorithm>
#include <cmath>

namespace dravost {

namespace index_walk {

inline double component(const vec3& v, int32_t k) { return k == 0 ? v.x : k == 1 ? v.y : v.z; }

// The cell of a coordinate, clamped to the grid (`per`: cells per metre).
inline int32_t cell_of(double x, double origin, double per, int32_t count) {
    const double c = std::floor((x - origin) * per);
    if (!(c >= 0)) return 0;  // NaN too
    if (c >= count - 1) return count - 1;
    return static_cast<int32_t>(c);
}

// A coordinate's place in cell `cell` (which starts at origin + cell / per), in
// 1/65536ths of the cell rounded down or up, held to the cell.
constexpr double cell_units = 65536;
inline uint16_t units_below(double x, double origin, double per, int32_t cell) {
    const double u = ((x - origin) * per - cell) * cell_units;
    if (!(u > 0)) return 0;
    if (u >= cell_units - 1) return static_cast<uint16_t>(cell_units - 1);
    return static_cast<uint16_t>(u);
}
inline uint16_t units_above(double x, double origin, double per, int32_t cell) {
    const double u = ((x - origin) * per - cell) * cell_units;
    if (!(u > 0)) return 0;
    if (u >= cell_units - 1) return static_cast<uint16_t>(cell_units - 1);
    const auto below = static_cast<uint16_t>(u);
    return static_cast<uint16_t>(below + (below < u ? 1 : 0));
}

}  // namespace index_walk

template <class Visit>
void for_each_candidate(const carried_index& index, const local_line& line, const carried_patch* patches,
                        Visit&& visit) {
    using index_walk::component;
    if (index.triangles == 0) return;
    const double margin = line.margin;
    const axis_grid& g = index.grids[line.a];
    // The shadow of the line over the box's stretch along a: from (ua, va) to (ub, vb).
    const double sa = line.start[line.a], su = line.start[line.u], sv = line.start[line.v];
    const double a0 = component(index.lo, line.a) - margin - sa, a1 = component(index.hi, line.a) + margin - sa;
    const double ua = su + a0 * line.slope_u, ub = su + a1 * line.slope_u;
    const double va = sv + a0 * line.slope_v, vb = sv + a1 * line.slope_v;
    const double umin = std::min(ua, ub) - margin, umax = std::max(ua, ub) + margin;
    const double vmin_all = std::min(va, vb) - margin, vmax_all = std::max(va, vb) + margin;
    // Outside the box's shadow: nothing.
    if (umax < component(index.lo, line.u) - margin || umin > component(index.hi, line.u) + margin ||
        vmax_all < component(index.lo, line.v) - margin || vmin_all > component(index.hi, line.v) + margin)
        return;
    // Candidates are gathered and their records asked for before any is visited.
    constexpr int batch = 16;
    uint32_t found[batch];
    int n = 0;
    auto flush = [&] {
        for (int k = 0; k < n; ++k) visit(found[k]);
        n = 0;
    };
    for (uint32_t w : g.wide) {
        if (n == batch) flush();
        found[n++] = w;
    }
    const int32_t i0 = index_walk::cell_of(umin, g.u0, g.per_u, g.nu);
    const int32_t i1 = index_walk::cell_of(umax, g.u0, g.per_u, g.nu);
    for (int32_t i = i0; i <= i1; ++i) {
        // The shadow's u and v over this column (the whole v range where the shadow
        // runs along v alone).
        const double cu0 = std::max(umin, g.u0 + i * g.cell_u - margin);
        const double cu1 = std::min(umax, g.u0 + (i + 1) * g.cell_u + margin);
        double vlo = vmin_all, vhi = vmax_all;
        if (i0 != i1 && line.slope_u != 0) {
            const double w0 = sv + ((cu0 - su) / line.slope_u) * line.slope_v;
            const double w1 = sv + ((cu1 - su) / line.slope_u) * line.slope_v;
            vlo = std::max(vmin_all, std::min(w0, w1) - margin);
            vhi = std::min(vmax_all, std::max(w0, w1) + margin);
            if (!(vlo <= vhi)) vlo = vmin_all, vhi = vmax_all;  // rounding: take the column whole
        }
        const uint16_t u_below = index_walk::units_below(cu0, g.u0, g.per_u, i);
        const uint16_t u_above = index_walk::units_above(cu1, g.u0, g.per_u, i);
        const int32_t j0 = index_walk::cell_of(vlo, g.v0, g.per_v, g.nv);
        const int32_t j1 = index_walk::cell_of(vhi, g.v0, g.per_v, g.nv);
        for (int32_t j = j0; j <= j1; ++j) {
            const uint16_t v_below = index_walk::units_below(vlo, g.v0, g.per_v, j);
            const uint16_t v_above = index_walk::units_above(vhi, g.v0, g.per_v, j);
            const size_t c = static_cast<size_t>(i) * static_cast<size_t>(g.nv) + static_cast<size_t>(j);
            auto gather = [&](const cell_entry* e, const cell_entry* end) {
                for (; e != end; ++e) {
                    if (e->u_low > u_above || u_below > e->u_high || e->v_low > v_above || v_below > e->v_high)
                        continue;
                    if (n == batch) flush();
                    const carried_patch* p = &patches[e->patch];
                    __builtin_prefetch(p);
                    __builtin_prefetch(reinterpret_cast<const char*>(p) + sizeof(carried_patch) - 1);
                    found[n++] = e->patch;
                }
            };
            if (g.inline_cells) {
                const inline_cell& cell = g.cells[c];
                const uint32_t own = cell.count < carried_entries_in_cell ? cell.count : carried_entries_in_cell;
                gather(cell.first, cell.first + own);
                if (cell.count > own)
                    gather(g.overflow.data() + cell.more, g.overflow.data() + cell.more + (cell.count - own));
            } else {
                gather(g.entries.data() + g.start[c], g.entries.data() + g.start[c + 1]);
            }
        }
    }
    flush();
}

}  // namespace dravost
