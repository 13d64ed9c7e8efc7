// The surface grids of the elevation query (see surface_index.h).
#include "surface_index.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine_state.h"

namespace dravost {

namespace {

// Surfaces of fewer patches are scanned.
constexpr int32_t smallest_indexed = 8;
// Cells are this many times the typical patch box across: a box then reaches into
// about four cells (its edges rarely fall on a cell's), a cell holds about eight.
constexpr double cell_per_patch = 1;
// The cells' lists hold at most this many entries per patch (plus one per cell); the
// patches that would take more, the largest, are looked at by every query of the
// surface instead, so a surface of huge patches costs no more memory than others.
constexpr double entries_per_patch = 6;
// A cell's height and width in the entries' units.
constexpr double cell_units = 65536;

// A coordinate's place on the grid's axis, in cells from the origin. Every cell
// index and every place in a cell comes from it, so both are monotone in the
// coordinate and agree with each other.
double grid_place(double coordinate, double origin, double cells_per_radian) {
    return (coordinate - origin) * cells_per_radian;
}

// The cell of a place: monotone, so a coordinate inside a box lies in a cell
// between those of the box's bounds.
int32_t cell_of(double place, int32_t count) {
    if (!(place >= 0)) return 0;
    if (place >= count) return count - 1;
    return static_cast<int32_t>(place);
}

// A place within cell `cell`, in units rounded down or up, held to the cell (a
// place before the cell is unit 0, one after it the last unit).
uint16_t units_below(double place, int32_t cell) {
    const double u = (place - cell) * cell_units;
    if (!(u > 0)) return 0;
    if (u >= cell_units - 1) return static_cast<uint16_t>(cell_units - 1);
    return static_cast<uint16_t>(u);  // a positive value cut toward zero: rounded down
}

uint16_t units_above(double place, int32_t cell) {
    const double u = (place - cell) * cell_units;
    if (!(u > 0)) return 0;
    if (u >= cell_units - 1) return static_cast<uint16_t>(cell_units - 1);
    const auto below = static_cast<uint16_t>(u);
    return static_cast<uint16_t>(below + (below < u ? 1 : 0));
}

// The median of the patches' extents in one direction, the ones that take every
// longitude left out; 0 when there is none.
double median_extent(std::vector<double>& extents) {
    if (extents.empty()) return 0;
    auto mid = extents.begin() + static_cast<std::ptrdiff_t>(extents.size() / 2);
    std::nth_element(extents.begin(), mid, extents.end());
    return *mid;
}

// Rows and columns for a surface: cells about twice its typical patch box across, at
// most half as many cells as patches.
void choose_cells(surface_grid& g, const surface_record& s, const std::vector<patch_record>& patches) {
    std::vector<double> lat_extents, lon_extents;
    lat_extents.reserve(static_cast<size_t>(s.last - s.first + 1));
    lon_extents.reserve(static_cast<size_t>(s.last - s.first + 1));
    for (int32_t i = s.first; i <= s.last; ++i) {
        const patch_record& p = patches[static_cast<size_t>(i)];
        lat_extents.push_back(p.maxlat - p.minlat);
        if (p.maxlon - p.minlon < 3) lon_extents.push_back(p.maxlon - p.minlon);
    }
    const double height = s.maxlat - s.minlat, width = s.maxlon - s.minlon;
    const double n = s.last - s.first + 1;
    const double budget = std::max(1.0, n / 2);
    auto count = [](double span, double cell) {
        if (!(cell > 0) || !(span > 0)) return 1.0;
        return std::max(1.0, std::min(std::floor(span / (cell_per_patch * cell)), 65536.0));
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

}  // namespace

surface_grid build_surface_grid(const surface_record& s, const std::vector<patch_record>& patches) {
    surface_grid g;
    g.first = s.first;
    g.last = s.last;
    if (s.last - s.first + 1 < smallest_indexed) return g;
    g.lat0 = s.minlat;
    g.lon0 = s.minlon;
    choose_cells(g, s, patches);

    // The cells each patch's box reaches into.
    struct cell_range {
        int32_t r0, r1, c0, c1;
        double cells() const { return double(r1 - r0 + 1) * double(c1 - c0 + 1); }
    };
    auto range_of = [&](const patch_record& p) {
        return cell_range{cell_of(grid_place(p.minlat, g.lat0, g.lat_cells), g.rows),
                          cell_of(grid_place(p.maxlat, g.lat0, g.lat_cells), g.rows),
                          cell_of(grid_place(p.minlon, g.lon0, g.lon_cells), g.cols),
                          cell_of(grid_place(p.maxlon, g.lon0, g.lon_cells), g.cols)};
    };
    std::vector<cell_range> ranges;
    ranges.reserve(static_cast<size_t>(s.last - s.first + 1));
    for (int32_t i = s.first; i <= s.last; ++i) ranges.push_back(range_of(patches[static_cast<size_t>(i)]));
    // The largest boxes go to every query when listing them all would take too much.
    const size_t cells = static_cast<size_t>(g.rows) * static_cast<size_t>(g.cols);
    double largest_listed = INFINITY;
    double total = 0;
    for (const cell_range& r : ranges) total += r.cells();
    const double budget = entries_per_patch * double(ranges.size()) + double(cells);
    if (total > budget) {
        std::vector<double> sizes;
        sizes.reserve(ranges.size());
        for (const cell_range& r : ranges) sizes.push_back(r.cells());
        std::sort(sizes.begin(), sizes.end());
        double kept = 0;
        largest_listed = 0;
        for (double c : sizes) {
            if (kept + c > budget) break;
            kept += c;
            largest_listed = c;
        }
    }

    // Two passes: count each cell's patches, then fill the cells in patch order.
    std::vector<uint32_t> counts(cells, 0);
    for (const cell_range& r : ranges) {
        if (r.cells() > largest_listed) continue;
        for (int32_t row = r.r0; row <= r.r1; ++row)
            for (int32_t col = r.c0; col <= r.c1; ++col) ++counts[static_cast<size_t>(row) * g.cols + col];
    }
    g.cell_start.assign(cells + 1, 0);
    for (size_t k = 0; k < cells; ++k) g.cell_start[k + 1] = g.cell_start[k] + counts[k];
    g.entries.resize(g.cell_start[cells]);
    std::vector<uint32_t>& fill = counts;
    std::copy(g.cell_start.begin(), g.cell_start.end() - 1, fill.begin());
    for (int32_t i = s.first; i <= s.last; ++i) {
        const patch_record& p = patches[static_cast<size_t>(i)];
        const cell_range& r = ranges[static_cast<size_t>(i - s.first)];
        if (r.cells() > largest_listed) {
            g.everywhere.push_back(static_cast<uint32_t>(i));
            continue;
        }
        const double lat_low = grid_place(p.minlat, g.lat0, g.lat_cells), lat_high = grid_place(p.maxlat, g.lat0, g.lat_cells);
        const double lon_low = grid_place(p.minlon, g.lon0, g.lon_cells), lon_high = grid_place(p.maxlon, g.lon0, g.lon_cells);
        for (int32_t row = r.r0; row <= r.r1; ++row) {
            grid_entry e{static_cast<uint32_t>(i), units_below(lat_low, row), units_above(lat_high, row), 0, 0};
            for (int32_t col = r.c0; col <= r.c1; ++col) {
                e.lon_low = units_below(lon_low, col);
                e.lon_high = units_above(lon_high, col);
                g.entries[fill[static_cast<size_t>(row) * g.cols + col]++] = e;
            }
        }
    }
    return g;
}

bool grid_fits(const surface_grid& g, const surface_record& s) {
    return g.rows > 0 && g.first == s.first && g.last == s.last;
}

grid_point locate_in_grid(const surface_grid& g, double lat, double lon) {
    const double lat_place = grid_place(lat, g.lat0, g.lat_cells), lon_place = grid_place(lon, g.lon0, g.lon_cells);
    const int32_t row = cell_of(lat_place, g.rows), col = cell_of(lon_place, g.cols);
    const size_t cell = static_cast<size_t>(row) * static_cast<size_t>(g.cols) + static_cast<size_t>(col);
    const grid_entry* base = g.entries.data();
    return grid_point{base + g.cell_start[cell], base + g.cell_start[cell + 1], units_below(lat_place, row),
                      units_above(lat_place, row), units_below(lon_place, col), units_above(lon_place, col)};
}

}  // namespace dravost
