// Building a carried class's index (see carried_index.h).
#include "carried/carried_index.h"

#include <algorithm>
#include <cmath>

namespace dravost {

namespace {

using index_walk::component;

// At most this many cells along a side, and about one cell per triangle in all.
constexpr int32_t max_cells_per_side = 2048;
// A triangle whose shadow reaches into more cells than this goes to the grid's
// `wide` list.
constexpr int64_t most_cells_a_triangle = 16;

void build_grid(axis_grid& g, const carried_index& index, const carried_patch_table& patches,
                const std::vector<uint32_t>& members, double margin) {
    const int32_t ku = (g.axis + 1) % 3, kv = (g.axis + 2) % 3;
    g.u0 = component(index.lo, ku) - margin;
    g.v0 = component(index.lo, kv) - margin;
    const double eu = component(index.hi, ku) + margin - g.u0, ev = component(index.hi, kv) + margin - g.v0;
    // Cells about square, about as many as triangles along the vessel's up axis,
    // which the lines of a vessel standing upright walk; an eighth as many along the
    // other two, walked only by lines of a carrier on its side or nose.
    // The up axis's cells hold about six entries of triangles of the typical size:
    // rarely more than fit in the cell.
    const double n = std::max<double>(1, static_cast<double>(members.size()) / (g.axis == 1 ? 1 : 8));
    const double side = std::sqrt(eu * ev / n);
    auto cells_along = [&](double extent) {
        if (!(side > 0) || !(extent > 0)) return int32_t{1};
        return static_cast<int32_t>(std::clamp(std::ceil(extent / side), 1.0, double(max_cells_per_side)));
    };
    g.nu = std::min(cells_along(eu), static_cast<int32_t>(n));
    g.nv = std::min(cells_along(ev), std::max(int32_t{1}, static_cast<int32_t>(n / g.nu)));
    g.cell_u = eu > 0 ? eu / g.nu : 1;
    g.cell_v = ev > 0 ? ev / g.nv : 1;
    g.per_u = 1 / g.cell_u;
    g.per_v = 1 / g.cell_v;
    const size_t cells = static_cast<size_t>(g.nu) * static_cast<size_t>(g.nv);

    // Each triangle goes into every cell its shadow's box (widened) touches: counted,
    // then placed.
    struct cell_range {
        int32_t i0, i1, j0, j1;
    };
    std::vector<cell_range> ranges(members.size());
    for (size_t m = 0; m < members.size(); ++m) {
        const carried_patch& p = patches[members[m]];
        const double us[3] = {component(p.p0, ku), component(p.p1, ku), component(p.p2, ku)};
        const double vs[3] = {component(p.p0, kv), component(p.p1, kv), component(p.p2, kv)};
        ranges[m] = cell_range{index_walk::cell_of(min3(us[0], us[1], us[2]) - margin, g.u0, g.per_u, g.nu),
                               index_walk::cell_of(max3(us[0], us[1], us[2]) + margin, g.u0, g.per_u, g.nu),
                               index_walk::cell_of(min3(vs[0], vs[1], vs[2]) - margin, g.v0, g.per_v, g.nv),
                               index_walk::cell_of(max3(vs[0], vs[1], vs[2]) + margin, g.v0, g.per_v, g.nv)};
        // A triangle over many cells is looked at by every line instead: the lists
        // then hold a few entries a triangle whatever the triangles' sizes.
        const cell_range& r = ranges[m];
        if (static_cast<int64_t>(r.i1 - r.i0 + 1) * (r.j1 - r.j0 + 1) > most_cells_a_triangle) {
            g.wide.push_back(members[m]);
            ranges[m] = cell_range{1, 0, 1, 0};
        }
    }
    g.start.assign(cells + 1, 0);
    for (const cell_range& r : ranges)
        for (int32_t i = r.i0; i <= r.i1; ++i)
            for (int32_t j = r.j0; j <= r.j1; ++j) ++g.start[static_cast<size_t>(i) * g.nv + j + 1];
    for (size_t c = 0; c < cells; ++c) g.start[c + 1] += g.start[c];
    g.entries.resize(g.start[cells]);
    std::vector<uint32_t> fill(g.start.begin(), g.start.end() - 1);
    // (the list form first; the up axis's grid moves it into its cells below)
    for (size_t m = 0; m < members.size(); ++m) {
        const cell_range& r = ranges[m];
        const carried_patch& p = patches[members[m]];
        const double ulo = min3(component(p.p0, ku), component(p.p1, ku), component(p.p2, ku)) - margin;
        const double uhi = max3(component(p.p0, ku), component(p.p1, ku), component(p.p2, ku)) + margin;
        const double vlo = min3(component(p.p0, kv), component(p.p1, kv), component(p.p2, kv)) - margin;
        const double vhi = max3(component(p.p0, kv), component(p.p1, kv), component(p.p2, kv)) + margin;
        for (int32_t i = r.i0; i <= r.i1; ++i)
            for (int32_t j = r.j0; j <= r.j1; ++j)
                g.entries[fill[static_cast<size_t>(i) * g.nv + j]++] =
                    cell_entry{members[m], index_walk::units_below(ulo, g.u0, g.per_u, i),
                               index_walk::units_above(uhi, g.u0, g.per_u, i),
                               index_walk::units_below(vlo, g.v0, g.per_v, j),
                               index_walk::units_above(vhi, g.v0, g.per_v, j)};
    }
    if (g.axis != 1) return;
    g.inline_cells = true;
    g.cells.assign(cells, inline_cell{});
    for (size_t c = 0; c < cells; ++c) {
        inline_cell& cell = g.cells[c];
        cell.count = g.start[c + 1] - g.start[c];
        cell.more = static_cast<uint32_t>(g.overflow.size());
        for (uint32_t e = g.start[c]; e < g.start[c + 1]; ++e) {
            const uint32_t k = e - g.start[c];
            if (k < carried_entries_in_cell) cell.first[k] = g.entries[e];
            else g.overflow.push_back(g.entries[e]);
        }
    }
    std::vector<uint32_t>().swap(g.start);
    std::vector<cell_entry>().swap(g.entries);
}

}  // namespace

double index_margin(const carried_index& index) {
    // A tenth of a millimetre, and more for a very large class: the line comes into
    // the vessel frame from planet-centred coordinates, rounded at a few nanometres.
    return 1e-4 + 1e-9 * index.reach;
}

local_line make_local_line(const carried_index& index, const vec3& start, const vec3& dir) {
    local_line l;
    const double ax = std::fabs(dir.x), ay = std::fabs(dir.y), az = std::fabs(dir.z);
    l.a = ax >= ay && ax >= az ? 0 : ay >= az ? 1 : 2;
    l.u = (l.a + 1) % 3;
    l.v = (l.a + 2) % 3;
    l.start[0] = start.x;
    l.start[1] = start.y;
    l.start[2] = start.z;
    const double da = component(dir, l.a);
    l.slope_u = component(dir, l.u) / da;
    l.slope_v = component(dir, l.v) / da;
    l.margin = index_margin(index);
    return l;
}

void build_carried_index(carried_index& index, const carried_patch_table& patches,
                         const std::vector<uint32_t>& members) {
    index = carried_index{};
    index.triangles = static_cast<uint32_t>(members.size());
    if (members.empty()) return;
    const carried_patch& first = patches[members.front()];
    index.lo = index.hi = first.p0;
    for (uint32_t m : members) {
        const carried_patch& p = patches[m];
        for (const vec3* c : {&p.p0, &p.p1, &p.p2}) {
            index.lo = mkvec(min2(index.lo.x, c->x), min2(index.lo.y, c->y), min2(index.lo.z, c->z));
            index.hi = mkvec(max2(index.hi.x, c->x), max2(index.hi.y, c->y), max2(index.hi.z, c->z));
            index.reach = max2(index.reach, vlen(*c));
        }
    }
    const double margin = index_margin(index);
    for (int32_t axis = 0; axis < 3; ++axis) {
        index.grids[axis].axis = axis;
        build_grid(index.grids[axis], index, patches, members, margin);
    }
}

}  // namespace dravost
