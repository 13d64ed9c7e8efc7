// The index of the elevation query: for every surface a grid over its latitude and
// longitude bounds whose cells list the patches whose boxes reach into them, so a
// query visits the few patches near its location instead of the whole surface.
// It finds exactly the patches whose boxes hold the location (the ones the plain
// scan tests); the exact box test on the patch itself still decides.
#pragma once
#include <cstdint>
#include <vector>

#include "large_tables.h"

namespace dravost {

struct surface_record;
struct patch_record;

// One patch in a cell: its index, and the part of its box that lies in the cell in
// 1/65536ths of the cell's height and width, rounded outward, for a cheap first
// look.
struct grid_entry {
    uint32_t patch;
    uint16_t lat_low, lat_high, lon_low, lon_high;
};

// One cell of a grid: two cache lines, which the processor fetches together, that
// hold the cell's first entries themselves. A query at a random place then waits
// for one read to learn which patches it must look at.
constexpr uint32_t entries_in_cell = 10;
struct alignas(128) grid_cell {
    uint32_t count = 0;  // the cell's entries, in increasing patch order
    uint32_t more = 0;   // where its entries past the first ten start in `overflow`
    grid_entry first[entries_in_cell];
};
static_assert(sizeof(grid_cell) == 128, "a cell is two cache lines");

struct surface_grid {
    int32_t first = 0, last = -1;      // the patch range it was built for
    double lat0 = 0, lon0 = 0;         // the surface's least latitude and longitude
    double lat_cells = 0, lon_cells = 0;  // cells per radian
    int32_t rows = 0, cols = 0;        // 0: no grid, the surface is scanned
    std::vector<grid_cell, large_table_allocator<grid_cell>> cells;  // rows * cols
    std::vector<grid_entry> overflow;  // the entries of full cells past their first ten
    std::vector<uint32_t> everywhere;  // patches whose boxes cover much of the grid
};

// The grid of a surface, built once its patches are all made. A surface of a few
// patches gets none: scanning them is as quick. `patches` is the patch table.
surface_grid build_surface_grid(const surface_record& s, const patch_record* patches);

// True when the grid was built for the surface as it stands.
bool grid_fits(const surface_grid& g, const surface_record& s);

// A location inside the surface's bounds as the grid sees it: its cell's entries,
// in two runs (the cell's own, then those in `overflow`), and its place in the cell
// rounded down and up to 1/65536ths.
struct grid_point {
    const grid_entry* own_begin;
    const grid_entry* own_end;
    const grid_entry* more_begin;
    const grid_entry* more_end;
    uint16_t lat_below, lat_above, lon_below, lon_above;
};
grid_point locate_in_grid(const surface_grid& g, double lat, double lon);

// The cheap first look: can the patch's box hold the location? Never false when it
// does (the entry's bounds are rounded outward, the location's place both ways).
inline bool may_hold(const grid_entry& e, const grid_point& p) {
    return e.lat_low <= p.lat_above && p.lat_below <= e.lat_high && e.lon_low <= p.lon_above &&
           p.lon_below <= e.lon_high;
}

}  // namespace dravost
