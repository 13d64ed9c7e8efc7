// The surface grids of the elevation query (see surface_index.h).
#include "query/surface_index.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "load/box_rules.h"
#include "load/patches.h"

namespace dravost {

namespace {

// Cells are as large as the typical patch box: such a box reaches into at most two
// by two cells and is listed once; a query looks at four cells of about two
// entries each, of which the first look keeps two or three.
constexpr double cell_per_patch = 1;
// The cells' lists hold at most this many entries per patch (plus one per cell); the
// patches that would take more, the largest, are looked at by every query of the
// surface instead, so a surface of huge patches costs no more memory than others.
constexpr double entries_per_patch = 6;
// At most this many rows, and as many columns, whatever the surface's size.
constexpr double most_cells_across = 65536;
// A box that takes every longitude (a patch across +-180 degrees or around a pole)
// spans 2 pi; one of at least this many radians is such a box and says nothing of
// the typical patch's width.
constexpr double all_around_span = 3;

// At most this many patches are measured to find a surface's typical box.
constexpr int32_t extents_sampled = 4096;
// The median of the patches' extents in one direction, the ones that take every
// longitude left out; 0 when there is none.
double median_extent(std::vector<double>& extents) {
    if (extents.empty()) return 0;
    auto mid = extents.begin() + static_cast<std::ptrdiff_t>(extents.size() / 2);
    std::nth_element(extents.begin(), mid, extents.end());
    return *mid;
}

// The boxes of a surface's patches: the rough latitude and longitude bounds loading
// kept (each within rough_box_doubt of the exact box's, no altitudes) where it kept
// one for every patch of the surface (`rough`), exact boxes from the corners where
// not.
struct box_maker {
    const patch_table& patches;
    double radius;
    bool rough;
    // The box, and how far its latitude and longitude bounds may lie from the exact
    // box's: 0 when it is exact.
    patch_box operator()(int64_t i, double& doubt) const {
        if (!rough) {
            doubt = 0;
            return box_of_patch(patches[static_cast<size_t>(i)], radius);
        }
        const rough_box& r = *patches.rough(static_cast<size_t>(i));
        doubt = rough_box_doubt(r);
        patch_box box;
        box.minlat = r.minlat;
        box.maxlat = r.maxlat;
        box.minlon = r.minlon;
        box.maxlon = r.maxlon;
        return box;
    }
};

// Rows and columns for a surface: cells about twice its typical patch box across,
// at most half as many cells as patches. The typical box is the median of at most
// `extents_sampled` patches spread evenly over the surface.
void choose_cells(surface_grid& g, const surface_record& s, const box_maker& box) {
    const int64_t stride = (static_cast<int64_t>(s.last) - s.first) / extents_sampled + 1;
    const size_t sampled = static_cast<size_t>((static_cast<int64_t>(s.last) - s.first) / stride + 1);
    std::vector<double> lat_extents, lon_extents;
    lat_extents.reserve(sampled);
    lon_extents.reserve(sampled);
    for (int64_t i = s.first; i <= s.last; i += stride) {
        double doubt;
        const patch_box p = box(i, doubt);
        lat_extents.push_back(p.maxlat - p.minlat);
        if (p.maxlon - p.minlon < all_around_span) lon_extents.push_back(p.maxlon - p.minlon);
    }
    const double height = s.maxlat - s.minlat, width = s.maxlon - s.minlon;
    const double n = s.last - s.first + 1;
    const double budget = std::max(1.0, n / 2);
    auto count = [](double span, double cell) {
        if (!(cell > 0) || !(span > 0)) return 1.0;
        return std::max(1.0, std::min(std::floor(span / (cell_per_patch * cell)), most_cells_across));
    };
    double rows = count(height, median_extent(lat_extents));
    double cols = count(width, median_extent(lon_extents));
    if (rows * cols > budget) {
        const double shrink = std::sqrt(budget / (rows * cols));
        rows = std::max(1.0, std::floor(rows * shrink));
        cols = std::max(1.0, std::floor(cols * shrink));
    }
    g.rows = static_cast<int32_t>(rows);
    g.cols = static_cast<int32_t>(cols);
    g.lat_cells = height > 0 ? g.rows / height : 0;
    g.lon_cells = width > 0 ? g.cols / width : 0;
}

// The cells a patch's box reaches into, by row and column.
struct cell_range {
    int32_t r0, r1, c0, c1;
    double cells() const { return double(r1 - r0 + 1) * double(c1 - c0 + 1); }
};

// Units rounded down and up, held to 0 and 2^32 - 1 (a value cut toward zero is one
// rounded down when it is positive).
uint32_t units_below(double units) {
    if (!(units > 0)) return 0;
    if (units >= 4294967295.0) return 4294967295u;
    return static_cast<uint32_t>(units);
}
uint32_t units_above(double units) {
    if (!(units > 0)) return 0;
    if (units >= 4294967295.0) return 4294967295u;
    const auto below = static_cast<uint32_t>(units);
    return below + (below < units ? 1 : 0);
}

unit_bounds bounds_of(const surface_grid& g, const patch_box& p) {
    constexpr double cell_units = 32768;
    return unit_bounds{units_below(grid_place(p.minlat, g.lat0, g.lat_cells) * cell_units),
                       units_above(grid_place(p.maxlat, g.lat0, g.lat_cells) * cell_units),
                       units_below(grid_place(p.minlon, g.lon0, g.lon_cells) * cell_units),
                       units_above(grid_place(p.maxlon, g.lon0, g.lon_cells) * cell_units)};
}

// The box moved by `d` on each latitude and longitude bound.
patch_box moved(patch_box p, double d) {
    p.minlat += d;
    p.maxlat += d;
    p.minlon += d;
    p.maxlon += d;
    return p;
}

bool same_units(const unit_bounds& a, const unit_bounds& b) {
    return a.lat_low == b.lat_low && a.lat_high == b.lat_high && a.lon_low == b.lon_low && a.lon_high == b.lon_high;
}

// The units of the exact box of patch i, given its box within `doubt`: each exact
// bound lies between the rough one less and plus the doubt (rounding is monotone),
// and so do its units; where both ends give the same units those are the exact
// box's. Where they differ (a bound within the doubt of a unit's edge: rare, the
// doubt being some ten-thousandth of a unit) the exact box is worked out.
unit_bounds exact_units(const surface_grid& g, const patch_box& rough, double doubt, const patch_table& patches,
                        int64_t i, double radius) {
    if (doubt == 0) return bounds_of(g, rough);
    const unit_bounds low = bounds_of(g, moved(rough, -doubt)), high = bounds_of(g, moved(rough, doubt));
    if (same_units(low, high)) return low;
    return bounds_of(g, box_of_patch(patches[static_cast<size_t>(i)], radius));
}

// A bound's units in the block from `cell` on (grid_units of its place).
uint16_t block_units(uint32_t fixed, int32_t cell) {
    const int64_t u = static_cast<int64_t>(fixed) - int64_t(32768) * cell;
    return static_cast<uint16_t>(u <= 0 ? 0 : u >= 65535 ? 65535 : u);
}

// The cells a patch is listed by: from the cell of its least place to the one its
// greatest place rounded up to a unit lies in (one further at most, which costs an
// entry and nothing else: its units there say where the box ends).
cell_range range_of(const surface_grid& g, const unit_bounds& b) {
    auto cell = [](uint32_t fixed, int32_t count) { return std::min<int32_t>(static_cast<int32_t>(fixed >> 15), count - 1); };
    return cell_range{cell(b.lat_low, g.rows), cell(b.lat_high, g.rows), cell(b.lon_low, g.cols), cell(b.lon_high, g.cols)};
}

// The blocks of two by two cells that cover a range: the cells it is listed at.
double blocks_of(const cell_range& r) {
    return double((r.r1 - r.r0) / 2 + 1) * double((r.c1 - r.c0) / 2 + 1);
}

// The blocks a patch takes, counted as entries of their cells (cell k's at k + 1).
double count_blocks(const surface_grid& g, const unit_bounds& b,
                    std::vector<uint32_t, large_table_allocator<uint32_t>>& counts) {
    const cell_range r = range_of(g, b);
    for (int32_t row = r.r0; row <= r.r1; row += 2)
        for (int32_t col = r.c0; col <= r.c1; col += 2) ++counts[static_cast<size_t>(row) * g.cols + col + 1];
    return blocks_of(r);
}

// The most blocks a patch may take and still be listed, when listing them all
// (`total` blocks) would take more than the entry budget: the largest boxes go to
// every query instead.
double largest_listed(const surface_grid& g, const std::vector<unit_bounds>& bounds, double total, size_t cells) {
    const double budget = entries_per_patch * double(bounds.size()) + double(cells);
    if (total <= budget) return INFINITY;
    std::vector<float> sizes;
    sizes.reserve(bounds.size());
    for (const unit_bounds& b : bounds) sizes.push_back(static_cast<float>(blocks_of(range_of(g, b))));
    std::sort(sizes.begin(), sizes.end());
    double kept = 0, largest = 0;
    for (float c : sizes) {
        if (kept + c > budget) break;
        kept += c;
        largest = c;
    }
    return largest;
}

// The window all the surface's patches share, or -1.
int64_t shared_window(const surface_record& s, const patch_table& patches) {
    const uint32_t first = patches.triangle(static_cast<size_t>(s.first)).window;
    for (int64_t i = s.first; i <= s.last; ++i)
        if (patches.triangle(static_cast<size_t>(i)).window != first) return -1;
    return first;
}

}  // namespace

grid_plan plan_surface_grid(const surface_record& s, const patch_table& patches, double radius) {
    grid_plan plan;
    surface_grid& g = plan.grid;
    g.first = s.first;
    g.last = s.last;
    if (s.last < s.first) return plan;
    g.lat0 = s.minlat;
    g.lon0 = s.minlon;
    g.window = shared_window(s, patches);
    // Loading keeps rough boxes for an unbroken run of patches: the first and last
    // tell whether every patch of the surface has one. Where it kept them it folded
    // their altitudes into the surface too.
    const bool kept = patches.rough(static_cast<size_t>(s.first)) && patches.rough(static_cast<size_t>(s.last));
    const box_maker box{patches, radius, kept};
    choose_cells(g, s, box);
    g.cell_start.assign(static_cast<size_t>(g.rows) * static_cast<size_t>(g.cols) + 1, 0);
    plan.bounds.reserve(static_cast<size_t>(s.last - s.first + 1));
    double alt_low = kept ? s.alt_floor : -INFINITY, alt_high = kept ? s.alt_ceiling : INFINITY;
    for (int64_t i = s.first; i <= s.last; ++i) {
        double doubt;
        const patch_box p = box(i, doubt);
        if (!kept) {
            alt_low = std::max(alt_low, p.minalt);
            alt_high = std::min(alt_high, p.maxalt);
        }
        const unit_bounds b = exact_units(g, p, doubt, patches, i, radius);
        plan.bounds.push_back(b);
        plan.blocks += count_blocks(g, b, g.cell_start);
    }
    g.alt_low = alt_low;
    g.alt_high = alt_high;
    return plan;
}

// Fills the cells: counts each cell's entries, then enters the patches in patch
// order. A patch that takes more than the budget allows goes to `everywhere` with
// its box, worked out again from its corners.
surface_grid fill_surface_grid(grid_plan&& plan, const patch_table& patches, double radius) {
    surface_grid g = std::move(plan.grid);
    if (g.last < g.first) return g;
    const std::vector<unit_bounds> bounds = std::move(plan.bounds);
    const size_t cells = static_cast<size_t>(g.rows) * static_cast<size_t>(g.cols);
    // The plan counted every patch's entries.
    const double largest = largest_listed(g, bounds, plan.blocks, cells);
    if (largest != INFINITY) {  // counted again, without the patches every query looks at
        g.cell_start.assign(cells + 1, 0);
        for (const unit_bounds& b : bounds) {
            const cell_range r = range_of(g, b);
            if (blocks_of(r) > largest) continue;
            for (int32_t row = r.r0; row <= r.r1; row += 2)
                for (int32_t col = r.c0; col <= r.c1; col += 2)
                    ++g.cell_start[static_cast<size_t>(row) * g.cols + col + 1];
        }
    }
    for (size_t k = 0; k < cells; ++k) g.cell_start[k + 1] += g.cell_start[k];
    g.entries.resize(g.cell_start[cells]);
    // Where each cell's next entry goes: the cells' starts, moved along as they fill.
    std::vector<uint32_t, large_table_allocator<uint32_t>> next(g.cell_start.begin(), g.cell_start.end() - 1);
    for (int64_t i = g.first; i <= g.last; ++i) {
        const unit_bounds& b = bounds[static_cast<size_t>(i - g.first)];
        const cell_range r = range_of(g, b);
        if (blocks_of(r) > largest) {
            g.everywhere.push_back(boxed_patch{static_cast<uint32_t>(i), box_of_patch(patches[static_cast<size_t>(i)], radius)});
            continue;
        }
        const triangle_record& t = patches.triangle(static_cast<size_t>(i));
        for (int32_t row = r.r0; row <= r.r1; row += 2) {
            grid_entry e{static_cast<uint32_t>(i), {t.corner[0], t.corner[1], t.corner[2]}, block_units(b.lat_low, row),
                         block_units(b.lat_high, row), 0, 0};
            for (int32_t col = r.c0; col <= r.c1; col += 2) {
                e.lon_low = block_units(b.lon_low, col);
                e.lon_high = block_units(b.lon_high, col);
                g.entries[next[static_cast<size_t>(row) * g.cols + col]++] = e;
            }
        }
    }
    note_row_starts(g);
    return g;
}

void note_row_starts(surface_grid& g) {
    const size_t rows = static_cast<size_t>(g.rows), cols = static_cast<size_t>(g.cols);
    g.row_start.resize(rows + 1);
    g.col_share = 1.0 / static_cast<double>(g.cols);
    for (size_t r = 0; r <= rows; ++r) g.row_start[r] = g.cell_start[r * cols];
}

surface_grid build_surface_grid(const surface_record& s, const patch_table& patches, double radius) {
    return fill_surface_grid(plan_surface_grid(s, patches, radius), patches, radius);
}

bool grid_fits(const surface_grid& g, const surface_record& s) {
    return g.rows > 0 && g.first == s.first && g.last == s.last;
}

size_t grid_bytes(const surface_grid& g) {
    return g.cell_start.capacity() * sizeof(uint32_t) + g.entries.capacity() * sizeof(grid_entry) +
           g.everywhere.capacity() * sizeof(boxed_patch) + g.row_start.capacity() * sizeof(uint32_t);
}

}  // namespace dravost
