// The planet's part of the surface tables in the cache (see cached_tables.h). The
// payload, in order: the planet record's flags and counts; the surface records
// (first/last relative to the planet's first patch, planet 0); the patch records;
// then per surface its grid's numbers (first/last relative) and its cells, overflow
// entries and "everywhere" list, patch numbers relative. Reading checks that the
// surfaces cover the patches in order, that every grid fits its surface and every
// entry names a patch of that surface, and every cell's overflow run lies in its
// overflow list (at 0 for a cell without one); then the indices are moved by the
// planet's first patch. Cells' unused entries and records' padding are written as
// zeros: the same tables always make the same file.
#include "cache/cached_tables.h"

#include <cstddef>
#include <limits>

#include "load/surface_records.h"
#include "query/surface_index.h"

namespace dravost {

namespace {

struct cached_planet {
    uint32_t sphere_surfaces;
    uint32_t surfaces;
    uint64_t patches;
};

struct cached_grid {
    int32_t first, last, rows, cols;
    double lat0, lon0, lat_cells, lon_cells;
};
static_assert(sizeof(cached_grid) == 48, "no padding");

// The most cells a grid has across (the index's own bound).
constexpr int64_t most_cells_across = 65536;

bool bool_byte_ok(const bool& b) {
    unsigned char c;
    std::memcpy(&c, &b, 1);
    return c <= 1;
}

// An entry's patch, relative to the surface's first patch `base` of the planet's,
// must lie in the surface [first, last] (relative); it is then moved by `shift`.
bool place_patch(uint32_t& patch, int32_t first, int32_t last, uint32_t shift) {
    if (patch < static_cast<uint32_t>(first) || patch > static_cast<uint32_t>(last)) return false;
    patch += shift;
    return true;
}

bool place_grid(surface_grid& g, const surface_record& s, uint32_t shift) {
    if (g.first != s.first || g.last != s.last) return false;
    if (g.rows < 0 || g.cols < 0 || (g.rows == 0) != (g.cols == 0)) return false;
    if (g.rows > most_cells_across || g.cols > most_cells_across) return false;
    if (static_cast<uint64_t>(g.cells.size()) != static_cast<uint64_t>(g.rows) * static_cast<uint64_t>(g.cols))
        return false;
    if (g.rows == 0 && !(g.overflow.empty() && g.everywhere.empty())) return false;
    const uint64_t overflow = g.overflow.size();
    for (grid_cell& c : g.cells) {
        const uint32_t own = c.count < entries_in_cell ? c.count : entries_in_cell;
        for (uint32_t k = 0; k < own; ++k)
            if (!place_patch(c.first[k].patch, s.first, s.last, shift)) return false;
        // The query finds a cell's overflow run at `more` whatever its count: a cell
        // without one has it at 0, as the index builds it.
        if (c.count <= entries_in_cell ? c.more != 0 : uint64_t(c.more) + (c.count - entries_in_cell) > overflow)
            return false;
    }
    for (grid_entry& e : g.overflow)
        if (!place_patch(e.patch, s.first, s.last, shift)) return false;
    for (uint32_t& p : g.everywhere)
        if (!place_patch(p, s.first, s.last, shift)) return false;
    g.first += static_cast<int32_t>(shift);
    g.last += static_cast<int32_t>(shift);
    return true;
}

}  // namespace

void put_planet_tables(cache_writer& w, const surface_tables& tables, int32_t planet, size_t first_surface,
                       size_t first_patch) {
    const size_t surfaces = tables.surfaces.size() - first_surface;
    const size_t patches = tables.patches.size() - first_patch;
    put_value(w, cached_planet{tables.planets[static_cast<size_t>(planet)].sphere_surfaces ? 1u : 0u,
                               static_cast<uint32_t>(surfaces), static_cast<uint64_t>(patches)});
    const auto base = static_cast<int32_t>(first_patch);
    put_changed_records(w, tables.surfaces.data() + first_surface, surfaces, [base](surface_record& s) {
        s.first -= base;
        s.last -= base;
        s.planet = 0;
        // The bytes after the last field are padding: zeros, as for the cells.
        const size_t tail = offsetof(surface_record, on_sphere) + sizeof s.on_sphere;
        std::memset(reinterpret_cast<char*>(&s) + tail, 0, sizeof s - tail);
    });
    put_records(w, tables.patches.data() + first_patch, patches);
    const auto shift = static_cast<uint32_t>(first_patch);
    for (size_t i = first_surface; i < tables.surfaces.size(); ++i) {
        const surface_grid& g = tables.grids[i];
        put_value(w, cached_grid{g.first - base, g.last - base, g.rows, g.cols, g.lat0, g.lon0, g.lat_cells,
                                 g.lon_cells});
        // A cell's unused entries hold whatever the storage held: written as zeros,
        // so that the same tables always make the same file.
        put_changed_records(w, g.cells.data(), g.cells.size(), [shift](grid_cell& c) {
            const uint32_t own = c.count < entries_in_cell ? c.count : entries_in_cell;
            for (uint32_t k = 0; k < own; ++k) c.first[k].patch -= shift;
            std::memset(static_cast<void*>(c.first + own), 0, (entries_in_cell - own) * sizeof(grid_entry));
        });
        if (shift == 0) {
            put_records(w, g.overflow.data(), g.overflow.size());
            put_records(w, g.everywhere.data(), g.everywhere.size());
            continue;
        }
        put_changed_records(w, g.overflow.data(), g.overflow.size(), [shift](grid_entry& e) { e.patch -= shift; });
        put_changed_records(w, g.everywhere.data(), g.everywhere.size(), [shift](uint32_t& p) { p -= shift; });
    }
}

bool get_planet_tables(cache_reader& r, surface_tables& tables, int32_t planet) {
    cached_planet head{};
    if (!get_value(r, head)) return false;
    const size_t first_surface = tables.surfaces.size(), first_patch = tables.patches.size();
    // Patch numbers are int32 in the records and uint32 in the grids.
    if (head.patches > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()) - first_patch) return false;
    if (!get_records(r, tables.surfaces) || tables.surfaces.size() - first_surface != head.surfaces) return false;
    if (!get_records(r, tables.patches) || tables.patches.size() - first_patch != head.patches) return false;
    // The surfaces cover the planet's patches in order, each its own run.
    int64_t next = 0;
    for (size_t i = first_surface; i < tables.surfaces.size(); ++i) {
        const surface_record& s = tables.surfaces[i];
        if (s.first != next || int64_t(s.last) < int64_t(s.first) - 1 || !bool_byte_ok(s.on_sphere)) return false;
        next = int64_t(s.last) + 1;
    }
    if (next != static_cast<int64_t>(head.patches)) return false;
    const auto shift = static_cast<uint32_t>(first_patch);
    tables.grids.resize(first_surface);
    tables.grids.reserve(tables.surfaces.size());
    for (size_t i = first_surface; i < tables.surfaces.size(); ++i) {
        cached_grid n{};
        if (!get_value(r, n)) return false;
        tables.grids.emplace_back();
        surface_grid& g = tables.grids.back();
        g.first = n.first, g.last = n.last, g.rows = n.rows, g.cols = n.cols;
        g.lat0 = n.lat0, g.lon0 = n.lon0, g.lat_cells = n.lat_cells, g.lon_cells = n.lon_cells;
        if (!get_records(r, g.cells) || !get_records(r, g.overflow) || !get_records(r, g.everywhere)) return false;
        if (!place_grid(g, tables.surfaces[i], shift)) return false;
    }
    for (size_t i = first_surface; i < tables.surfaces.size(); ++i) {
        surface_record& s = tables.surfaces[i];
        s.first += static_cast<int32_t>(shift);
        s.last += static_cast<int32_t>(shift);
        s.planet = planet;
    }
    tables.planets[static_cast<size_t>(planet)].sphere_surfaces = head.sphere_surfaces != 0;
    return r.left == 0;
}

}  // namespace dravost
