// The index of the elevation query: for every surface a grid over its latitude and
// longitude bounds whose cells list the patches whose boxes reach into them, so a
// query visits the few patches near its location instead of the whole surface.
// It finds exactly the patches whose boxes hold the location (the ones the plain
// scan tests). The boxes themselves are not kept: each entry holds the part of its
// patch's box near its cell to 1/32768ths of a cell, rounded outward, and that
// decides nearly every location; only one within a unit of a box's edge has the box
// worked out from the corners.
#pragma once
#include <cstdint>
#include <vector>

#include "large_tables.h"
#include "load/surface_records.h"

namespace dravost {

// One patch in the grid, listed at a cell it reaches into: its index, its corners
// (so that a query goes from the entry straight to them) and the part of its box
// that lies in the block of two by two cells from that cell on, in 1/32768ths of a
// cell, rounded outward (a bound beyond the block is its first or last unit).
struct grid_entry {
    uint32_t patch;
    uint32_t corner[3];
    uint16_t lat_low, lat_high, lon_low, lon_high;
};
static_assert(sizeof(grid_entry) == 24, "entries are read in runs");

// A patch whose box covers much of the grid, with its box: every query of the
// surface looks at it.
struct boxed_patch {
    uint32_t patch;
    patch_box box;
};

// A patch is listed at the cells of its box's cell range whose row and column lie
// an even number of cells from the range's first: the blocks of two by two cells
// from those cells on cover the range. A query in cell (r, c) looks at the lists of
// cells (r - 1, c - 1) to (r, c): one of them holds every patch whose box reaches
// into its cell, and a patch at most two cells across in both directions (nearly
// every one: cells are as large as the typical patch box) is listed once.
struct surface_grid {
    int32_t first = 0, last = -1;      // the patch range it was built for
    double lat0 = 0, lon0 = 0;         // the surface's least latitude and longitude
    double lat_cells = 0, lon_cells = 0;  // cells per radian
    int32_t rows = 0, cols = 0;        // 0: no grid, the surface is scanned
    // Every listed patch's altitude box holds the altitudes from `alt_low` to
    // `alt_high` (the greatest of their lower bounds, the least of their upper ones).
    double alt_low = 0, alt_high = -1;
    // The window every patch of the surface has, by its index, or -1 when they differ.
    int64_t window = -1;
    // Cell k's entries are entries[cell_start[k]] up to entries[cell_start[k + 1]],
    // in increasing patch order.
    std::vector<uint32_t, large_table_allocator<uint32_t>> cell_start;
    std::vector<grid_entry, large_table_allocator<grid_entry>> entries;
    std::vector<boxed_patch> everywhere;
    // Row r's entries begin at row_start[r] (rows + 1 of them, the last the entry
    // count): the cell starts of each row's first cell, kept apart so that they
    // stay in the cache. Worked out from the cell starts, never stored.
    std::vector<uint32_t> row_start;
    double col_share = 0;  // 1 / cols, the share of a row's columns each takes
};

// Works out a filled grid's row starts from its cell starts, and its column share.
void note_row_starts(surface_grid& g);

// The grid of a surface, built once its patches are all made, on a planet of that
// radius. Every surface with a patch gets one.
surface_grid build_surface_grid(const surface_record& s, const patch_table& patches, double radius);

// The same in two steps, so that the rough boxes loading kept (patch_table::rough)
// can be dropped in between: the plan takes every box once (the rough one where it
// is kept, the exact one where it is not or where the roughness could change a
// unit) and keeps each as the grid's units see it (32768 times the place of its
// least latitude and longitude rounded down, of its greatest rounded up, held to 0
// and 2^32 - 1: a place less a whole number of cells is exact, so a bound's units
// in any cell's block follow by subtraction); the fill lists the patches from those.
struct unit_bounds {
    uint32_t lat_low, lat_high, lon_low, lon_high;
};
struct grid_plan {
    surface_grid grid;  // its cells' starts hold each cell's count of entries (cell k's at k + 1)
    std::vector<unit_bounds> bounds;  // one per patch of the surface
    double blocks = 0;                // the entries of all patches
};
grid_plan plan_surface_grid(const surface_record& s, const patch_table& patches, double radius);
surface_grid fill_surface_grid(grid_plan&& plan, const patch_table& patches, double radius);

// True when the grid was built for the surface as it stands.
bool grid_fits(const surface_grid& g, const surface_record& s);

// A coordinate's place on the grid's axis, in cells from the origin. Every cell
// index and every place in a cell comes from it, so both are monotone in the
// coordinate and agree with each other.
inline double grid_place(double coordinate, double origin, double cells_per_radian) {
    return (coordinate - origin) * cells_per_radian;
}

// The cell of a place: monotone, so a coordinate inside a box lies in a cell
// between those of the box's bounds.
inline int32_t cell_of(double place, int32_t count) {
    if (!(place >= 0)) return 0;
    if (place >= count) return count - 1;
    return static_cast<int32_t>(place);
}

// A place within the block of two cells from `cell` on, in units (32768 a cell)
// rounded down and up, held to the block (a place before it is unit 0, one after
// it the last unit). The grid's build and its queries both take units from here.
struct unit_pair {
    uint16_t below, above;
};
inline unit_pair grid_units(double place, int32_t cell) {
    constexpr double cell_units = 32768, last_unit = 65535;
    const double u = (place - cell) * cell_units;
    if (!(u > 0)) return unit_pair{0, 0};
    if (u >= last_unit) return unit_pair{static_cast<uint16_t>(last_unit), static_cast<uint16_t>(last_unit)};
    const auto below = static_cast<uint16_t>(u);  // a positive value cut toward zero: rounded down
    return unit_pair{below, static_cast<uint16_t>(below + (below < u ? 1 : 0))};
}

// The entries of one cell a query looks at, and the location's place in that
// cell's block rounded down and up to the entries' units.
struct grid_run {
    const grid_entry* begin;
    const grid_entry* end;
    uint16_t lat_below, lat_above, lon_below, lon_above;
};
// Where a row's entries of a share of its columns lie, guessed from the row's
// entry count as if they were spread evenly (as on a mesh of even triangles).
// An address, not a pointer: what is asked for around it may lie outside the table.
inline uintptr_t guess_in_row(const surface_grid& g, int32_t r, double share) {
    const uint32_t first = g.row_start[static_cast<size_t>(r)], count = g.row_start[static_cast<size_t>(r) + 1] - first;
    return reinterpret_cast<uintptr_t>(g.entries.data() + first + static_cast<uint32_t>(count * share));
}

// Asks for the entries a query in cell (row, col) reads, before it reads the cell
// starts, which are then no longer a wait of their own: in each of its two rows,
// the four cells' entries (about twice four of 24 bytes) lie on three lines from
// just before the guess. A wrong guess costs only the memory traffic. Always
// inline, and no loop: GCC takes a function that only asks for memory for one
// without effect and drops its calls.
__attribute__((always_inline)) inline void ask_for_entries(const surface_grid& g, int32_t row, int32_t first_col) {
    const double share = first_col * g.col_share;
    const uintptr_t below = guess_in_row(g, row > 0 ? row - 1 : row, share), at = guess_in_row(g, row, share);
    __builtin_prefetch(reinterpret_cast<const void*>(below - 32));
    __builtin_prefetch(reinterpret_cast<const void*>(below + 32));
    __builtin_prefetch(reinterpret_cast<const void*>(below + 96));
    __builtin_prefetch(reinterpret_cast<const void*>(at - 32));
    __builtin_prefetch(reinterpret_cast<const void*>(at + 32));
    __builtin_prefetch(reinterpret_cast<const void*>(at + 96));
}

// The same from a location, with the cell starts of its two rows: asked for as
// soon as the query knows its surface, while the line is still being made.
__attribute__((always_inline)) inline void ask_for_cells(const surface_grid& g, double lat, double lon) {
    const int32_t row = cell_of(grid_place(lat, g.lat0, g.lat_cells), g.rows);
    const int32_t col = cell_of(grid_place(lon, g.lon0, g.lon_cells), g.cols);
    const int32_t first_col = col > 0 ? col - 1 : col;
    ask_for_entries(g, row, first_col);
    const uint32_t* start = g.cell_start.data() + first_col;
    const size_t cols = static_cast<size_t>(g.cols);
    __builtin_prefetch(start + static_cast<size_t>(row > 0 ? row - 1 : row) * cols);
    __builtin_prefetch(start + static_cast<size_t>(row) * cols);
}

// A location inside the surface's bounds as the grid sees it: the entries of up
// to four cells, each run given in turn to `look` (rows and columns in increasing
// order). Handed over one by one rather than gathered first: nothing is stored to
// be read back.
template <class Look> void visit_grid_runs(const surface_grid& g, double lat, double lon, Look&& look) {
    const double lat_place = grid_place(lat, g.lat0, g.lat_cells), lon_place = grid_place(lon, g.lon0, g.lon_cells);
    const int32_t row = cell_of(lat_place, g.rows), col = cell_of(lon_place, g.cols);
    const grid_entry* entries = g.entries.data();
    const uint32_t* start = g.cell_start.data();
    const size_t cols = static_cast<size_t>(g.cols);
    const int32_t first_col = col > 0 ? col - 1 : col;
    const unit_pair lon_units[2] = {grid_units(lon_place, first_col), grid_units(lon_place, col)};
    for (int32_t home_row = row > 0 ? row - 1 : row; home_row <= row; ++home_row) {
        const unit_pair lat_units = grid_units(lat_place, home_row);
        for (int32_t home_col = first_col; home_col <= col; ++home_col) {
            const size_t k = static_cast<size_t>(home_row) * cols + static_cast<size_t>(home_col);
            const unit_pair& lon_pair = lon_units[home_col - first_col];
            look(grid_run{entries + start[k], entries + start[k + 1], lat_units.below, lat_units.above, lon_pair.below,
                          lon_pair.above});
        }
    }
}

// The cheap first look: can the patch's box hold the location? Never false when it
// does (the entry's bounds are rounded outward, the location's place both ways).
inline bool may_hold(const grid_entry& e, const grid_run& p) {
    return e.lat_low <= p.lat_above && p.lat_below <= e.lat_high && e.lon_low <= p.lon_above &&
           p.lon_below <= e.lon_high;
}

// True when the box surely holds the location's latitude and longitude: its place
// lies a whole unit inside the entry's bounds on every side. Places and units grow
// with the coordinate, so a place past a bound's unit is a coordinate past the
// bound. When false the box itself must decide.
inline bool surely_holds(const grid_entry& e, const grid_run& p) {
    return e.lat_low < p.lat_below && p.lat_above < e.lat_high && e.lon_low < p.lon_below &&
           p.lon_above < e.lon_high;
}

// Bytes the grid holds.
size_t grid_bytes(const surface_grid& g);

}  // namespace dravost
