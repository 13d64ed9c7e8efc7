// The index of the elevation query: for every surface a grid over its latitude and
// longitude bounds whose cells list the patches whose boxes reach into them, so a
// query visits the few patches near its location instead of the whole surface.
// It finds exactly the patches whose boxes hold the location (the ones the plain
// scan tests); the exact box test on the patch itself still decides.
#pragma once
#include <cstdint>
#include <vector>

namespace dravost {

struct surface_record;
struct patch_record;

// One patch in a cell: its index, and its latitude/longitude box relative to the
// grid's origin in single precision, rounded outward, for a cheap first look.
struct grid_entry {
    uint32_t patch;
    float minlat, maxlat, minlon, maxlon;
};

struct surface_grid {
    int32_t first = 0, last = -1;      // the patch range it was built for
    double lat0 = 0, lon0 = 0;         // the surface's least latitude and longitude
    double lat_cells = 0, lon_cells = 0;  // cells per radian
    int32_t rows = 0, cols = 0;        // 0: no grid, the surface is scanned
    std::vector<uint32_t> cell_start;  // rows * cols + 1 offsets into entries
    std::vector<grid_entry> entries;   // per cell, in increasing patch order
    std::vector<grid_entry> everywhere;  // patches whose boxes cover much of the grid
};

// The grid of a surface, built once its patches are all made. A surface of a few
// patches gets none: scanning them is as quick.
surface_grid build_surface_grid(const surface_record& s, const std::vector<patch_record>& patches);

// True when the grid was built for the surface as it stands.
bool grid_fits(const surface_grid& g, const surface_record& s);

// The entries of the cell that holds a location inside the surface's bounds.
struct cell_span {
    const grid_entry* begin;
    const grid_entry* end;
};
cell_span grid_cell(const surface_grid& g, double lat, double lon);

// A location relative to a grid's origin as single-precision bounds: the greatest
// float at or below each coordinate and the least at or above it. A float bound b
// holds b <= x exactly when b <= below, and x <= b exactly when above <= b.
struct grid_point {
    float lat_below, lat_above, lon_below, lon_above;
};
grid_point grid_point_of(const surface_grid& g, double lat, double lon);

// The cheap first look: can the patch's box hold the location? Never false when it
// does.
inline bool may_hold(const grid_entry& e, const grid_point& p) {
    return e.minlat <= p.lat_below && p.lat_above <= e.maxlat && e.minlon <= p.lon_below &&
           p.lon_above <= e.maxlon;
}

}  // namespace dravost
