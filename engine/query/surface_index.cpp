// The surface grids of the elevation query (see surface_index.h).
#include "query/surface_index.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

uint16_t units_below(double place, int32_t cell) { return grid_units(place, cell).below; }
uint16_t units_above(double place, int32_t cell) { return grid_units(place, cell).above; }

// At most this many patches are measured to find a surface's typical box.
constexpr int32_t extents_sampled = 65536;
// The median of the patches' extents in one direction, the ones that take every
// longitude left out; 0 when there is none.
double median_extent(std::vector<double>& extents) {
    if (extents.empty()) return 0;
    auto mid = extents.begin() + static_cast<std::ptrdiff_t>(extents.size() / 2);
    std::nth_element(extents.begin(), mid, extents.end());
    return *mid;
}

// The boxes of a surface's patches, worked out from their corners' latitude,
// longitude and altitude as placing them gave them when the table still holds
// them, and from the corners alone when not (the same bits either way).
struct box_maker {
    const patch_table& patches;
    double radius;
    patch_box operator()(int64_t i) const {
        const triangle_record& t = patches.triangle(static_cast<size_t>(i));
        const vec3& a = patches.corner(t.corner[0]);
        const vec3& b = patches.corner(t.corner[1]);
        const vec3& c = patches.corner(t.corner[2]);
        if (patches.has_spherical(t.corner[0]) && patches.has_spherical(t.corner[1]) &&
            patches.has_spherical(t.corner[2])) {
            const vec3 spherical[3] = {patches.spherical(t.corner[0]), patches.spherical(t.corner[1]),
                                       patches.spherical(t.corner[2])};
            return box_of_corners(a, b, c, spherical, radius);
        }
        return box_of_patch(a, b, c, radius);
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
        const patch_box p = box(i);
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

cell_range range_of(const surface_grid& g, const patch_box& p) {
    return cell_range{cell_of(grid_place(p.minlat, g.lat0, g.lat_cells), g.rows),
                      cell_of(grid_place(p.maxlat, g.lat0, g.lat_cells), g.rows),
                      cell_of(grid_place(p.minlon, g.lon0, g.lon_cells), g.cols),
                      cell_of(grid_place(p.maxlon, g.lon0, g.lon_cells), g.cols)};
}

// The cells a patch's box reaches into, kept compact between the passes of a
// build (at most 65536 rows and columns).
struct compact_range {
    uint16_t r0, r1, c0, c1;
    cell_range wide() const { return cell_range{r0, r1, c0, c1}; }
};

// The blocks of two by two cells that cover a range: the cells it is listed at.
double blocks_of(const cell_range& r) {
    return double((r.r1 - r.r0) / 2 + 1) * double((r.c1 - r.c0) / 2 + 1);
}

// The most blocks a patch may take and still be listed: every patch (infinity)
// unless listing them all would take more than the entry budget, and then the
// largest boxes go to every query instead.
double largest_listed(const std::vector<compact_range>& ranges, size_t cells) {
    double total = 0;
    for (const compact_range& r : ranges) total += blocks_of(r.wide());
    const double budget = entries_per_patch * double(ranges.size()) + double(cells);
    if (total <= budget) return INFINITY;
    std::vector<float> sizes;
    sizes.reserve(ranges.size());
    for (const compact_range& r : ranges) sizes.push_back(static_cast<float>(blocks_of(r.wide())));
    std::sort(sizes.begin(), sizes.end());
    double kept = 0, largest = 0;
    for (float c : sizes) {
        if (kept + c > budget) break;
        kept += c;
        largest = c;
    }
    return largest;
}

// Each patch's cells, and the altitudes every patch's box holds.
std::vector<compact_range> ranges_of(surface_grid& g, const surface_record& s, const box_maker& box) {
    std::vector<compact_range> ranges;
    ranges.reserve(static_cast<size_t>(s.last - s.first + 1));
    double alt_low = -INFINITY, alt_high = INFINITY;
    for (int64_t i = s.first; i <= s.last; ++i) {
        const patch_box p = box(i);
        alt_low = std::max(alt_low, p.minalt);
        alt_high = std::min(alt_high, p.maxalt);
        const cell_range r = range_of(g, p);
        ranges.push_back(compact_range{static_cast<uint16_t>(r.r0), static_cast<uint16_t>(r.r1),
                                       static_cast<uint16_t>(r.c0), static_cast<uint16_t>(r.c1)});
    }
    g.alt_low = alt_low;
    g.alt_high = alt_high;
    return ranges;
}

// The window all the surface's patches share, or -1.
int64_t shared_window(const surface_record& s, const patch_table& patches) {
    const uint32_t first = patches.triangle(static_cast<size_t>(s.first)).window;
    for (int64_t i = s.first; i <= s.last; ++i)
        if (patches.triangle(static_cast<size_t>(i)).window != first) return -1;
    return first;
}

// Fills the cells: counts each cell's entries from the patches' ranges, then
// enters the patches in patch order with their boxes worked out again (keeping
// them would cost more memory than the grid). A patch that takes more than
// `largest` blocks goes to `everywhere` with its box.
void fill_cells(surface_grid& g, const surface_record& s, const patch_table& patches, const box_maker& box,
                const std::vector<compact_range>& ranges, double largest) {
    const size_t cells = static_cast<size_t>(g.rows) * static_cast<size_t>(g.cols);
    g.cell_start.assign(cells + 1, 0);
    for (const compact_range& c : ranges) {
        const cell_range r = c.wide();
        if (blocks_of(r) > largest) continue;
        for (int32_t row = r.r0; row <= r.r1; row += 2)
            for (int32_t col = r.c0; col <= r.c1; col += 2) ++g.cell_start[static_cast<size_t>(row) * g.cols + col + 1];
    }
    for (size_t k = 0; k < cells; ++k) g.cell_start[k + 1] += g.cell_start[k];
    g.entries.resize(g.cell_start[cells]);
    // Where each cell's next entry goes: the cells' starts, moved along as they fill.
    std::vector<uint32_t, large_table_allocator<uint32_t>> next(g.cell_start.begin(), g.cell_start.end() - 1);
    for (int64_t i = s.first; i <= s.last; ++i) {
        const cell_range r = ranges[static_cast<size_t>(i - s.first)].wide();
        const patch_box p = box(i);
        if (blocks_of(r) > largest) {
            g.everywhere.push_back(boxed_patch{static_cast<uint32_t>(i), p});
            continue;
        }
        const triangle_record& t = patches.triangle(static_cast<size_t>(i));
        const double lat_low = grid_place(p.minlat, g.lat0, g.lat_cells), lat_high = grid_place(p.maxlat, g.lat0, g.lat_cells);
        const double lon_low = grid_place(p.minlon, g.lon0, g.lon_cells), lon_high = grid_place(p.maxlon, g.lon0, g.lon_cells);
        for (int32_t row = r.r0; row <= r.r1; row += 2) {
            grid_entry e{static_cast<uint32_t>(i), {t.corner[0], t.corner[1], t.corner[2]}, units_below(lat_low, row),
                         units_above(lat_high, row), 0, 0};
            for (int32_t col = r.c0; col <= r.c1; col += 2) {
                e.lon_low = units_below(lon_low, col);
                e.lon_high = units_above(lon_high, col);
                g.entries[next[static_cast<size_t>(row) * g.cols + col]++] = e;
            }
        }
    }
}

}  // namespace

surface_grid build_surface_grid(const surface_record& s, const patch_table& patches, double radius) {
    surface_grid g;
    g.first = s.first;
    g.last = s.last;
    if (s.last < s.first) return g;
    g.lat0 = s.minlat;
    g.lon0 = s.minlon;
    g.window = shared_window(s, patches);
    const box_maker box{patches, radius};
    choose_cells(g, s, box);
    const size_t cells = static_cast<size_t>(g.rows) * static_cast<size_t>(g.cols);
    const std::vector<compact_range> ranges = ranges_of(g, s, box);
    fill_cells(g, s, patches, box, ranges, largest_listed(ranges, cells));
    return g;
}

bool grid_fits(const surface_grid& g, const surface_record& s) {
    return g.rows > 0 && g.first == s.first && g.last == s.last;
}

size_t grid_bytes(const surface_grid& g) {
    return g.cell_start.capacity() * sizeof(uint32_t) + g.entries.capacity() * sizeof(grid_entry) +
           g.everywhere.capacity() * sizeof(boxed_patch);
}

}  // namespace dravost
