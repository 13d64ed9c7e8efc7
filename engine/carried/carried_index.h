// The index of one carrying class's triangles, in the vessel's own frame and shared
// by every vessel of the class: three grids, each looking along one axis of the
// frame, so that a line of any direction is walked through the grid it is most
// nearly parallel to. Only the cells the line passes through are looked at; the
// candidates are then tested on the planet, where the answer is made.
#pragma once
#include <cstdint>
#include <vector>

#include "large_tables.h"
#include "load/surface_records.h"
#include "math/geometry.h"

namespace dravost {

// A carried triangle: its corners in the vessel's frame and its window (of a
// vessel's height above the carrier's origin). Two cache lines; a planet's patch
// also keeps a box.
struct carried_patch {
    vec3 p0, p1, p2;
    double psa = 0, pea = 0;
};
using carried_patch_table = std::vector<carried_patch, large_table_allocator<carried_patch>>;

// One triangle in a cell: its index in the carried patch table, and the part of
// its shadow's box that lies in the cell, in 1/65536ths of the cell's width along u
// and v, rounded outward: a first look that reads nothing of the triangle itself.
struct cell_entry {
    uint32_t patch;
    uint16_t u_low, u_high, v_low, v_high;
};

// A cell that holds its first entries itself: two cache lines the processor fetches
// together, so that a line learns what it must look at from one read.
constexpr uint32_t carried_entries_in_cell = 10;
struct alignas(128) inline_cell {
    uint32_t count = 0;  // all its entries
    uint32_t more = 0;   // where those past the first ten start in `overflow`
    cell_entry first[carried_entries_in_cell];
};
static_assert(sizeof(inline_cell) == 128, "a cell is two cache lines");

// A grid over the plane of two axes (u and v, the axes after `axis` in turn),
// listing in each cell the triangles whose shadow along `axis` may fall in it. The
// grid along the vessel's up axis, which nearly every line walks, keeps its
// entries in its cells; the other two, in one list after another.
struct axis_grid {
    int32_t axis = 1;
    double u0 = 0, v0 = 0;        // low corner of the grid in the plane
    double cell_u = 1, cell_v = 1;  // cell sizes, metres
    double per_u = 1, per_v = 1;    // cells per metre: a query multiplies rather than divides
    int32_t nu = 1, nv = 1;
    bool inline_cells = false;
    std::vector<inline_cell, large_table_allocator<inline_cell>> cells;  // with inline_cells
    std::vector<cell_entry> overflow;
    std::vector<uint32_t> start;      // without: cell c's entries are entries[start[c] .. start[c + 1])
    std::vector<cell_entry> entries;
    std::vector<uint32_t> wide;       // triangles over many cells, in no cell: every line looks at them
};

struct carried_index {
    vec3 lo, hi;        // box of the class's corners, vessel frame
    double reach = 0;   // the farthest corner's distance from the vessel's origin
    uint32_t triangles = 0;
    axis_grid grids[3];
};

// A line in the vessel frame as the index walks it: along the axis it is most
// nearly parallel to (a), its other two coordinates (u and v, the axes after a in
// turn) change by slope_u and slope_v per metre of a.
struct local_line {
    int32_t a = 1, u = 2, v = 0;
    double start[3] = {0, 0, 0};
    double slope_u = 0, slope_v = 0;
    double margin = 0;  // the index's
};

// The line through `start` along `dir` (which must not be zero) for the index.
local_line make_local_line(const carried_index& index, const vec3& start, const vec3& dir);

// Builds the index over the given patches (indices in `patches`, corners in the
// vessel frame).
void build_carried_index(carried_index& index, const carried_patch_table& patches,
                         const std::vector<uint32_t>& members);

// Calls visit(patch index) for every triangle whose shadow may hold the line inside
// the class's box. A triangle may be visited more than once; none that the line
// crosses is left out. The candidates' records in `patches` are asked for from
// memory together before any is visited.
template <class Visit>
void for_each_candidate(const carried_index& index, const local_line& line, const carried_patch* patches,
                        Visit&& visit);

// Margin by which boxes and cells are widened: rounding in bringing the line into
// the vessel frame must not lose a triangle the line crosses on the planet.
double index_margin(const carried_index& index);

}  // namespace dravost

#include "carried/carried_index_walk.h"
