// The planet's part of the surface tables in the cache (see cached_tables.h). The
// payload, in order: the planet record's flags and counts; the surface records
// (first/last relative to the planet's first patch, planet 0); the corners; the
// windows (from the first one its patches use); the triangles (corner and window
// numbers relative); then per surface its grid's numbers and its cell starts,
// entries and "everywhere" list (patch, corner and window numbers relative).
// Reading checks that the surfaces cover the patches in order, that every triangle
// names corners and a window there are, that every grid fits its surface, its cell
// starts run from 0 up to its entry count, and every entry names a patch of its
// surface and corners of the part (that they are that patch's own, the payload's
// hash vouches for); then every index is moved to where the part
// now stands. A planet whose first window is the tables' last shares it, as a
// fresh build does. Records' padding is written as zeros: the same tables always
// make the same file.
#include "cache/cached_tables.h"

#include <cstddef>
#include <limits>

#include "load/surface_records.h"
#include "query/surface_index.h"

namespace dravost {

// The patch table's own vectors, read and written whole.
struct patch_table_access {
    static auto& corners(patch_table& t) { return t.corners_; }
    static auto& triangles(patch_table& t) { return t.triangles_; }
    static auto& windows(patch_table& t) { return t.windows_; }
    static const auto& windows(const patch_table& t) { return t.windows_; }
};

namespace {

struct cached_planet {
    uint32_t sphere_surfaces;
    uint32_t surfaces;
};

struct cached_grid {
    int32_t first, last, rows, cols;
    double lat0, lon0, lat_cells, lon_cells, alt_low, alt_high;
    int64_t window;
};
static_assert(sizeof(cached_grid) == 72, "no padding");
// Surface records are written whole, their tail cleared: nothing may pad them inside.
static_assert(offsetof(surface_record, on_sphere) == 8 * sizeof(double) + 3 * sizeof(int32_t),
              "no padding inside a surface record");

// The most cells a grid has across (the index's own bound).
constexpr int64_t most_cells_across = 65536;

bool bool_byte_ok(const bool& b) {
    unsigned char c;
    std::memcpy(&c, &b, 1);
    return c <= 1;
}

// How the numbers of a planet's part move from the file to the tables.
struct shifts {
    uint32_t patch = 0, corner = 0, window = 0;
};

bool in_surface(uint32_t patch, const surface_record& s) {
    return patch >= static_cast<uint32_t>(s.first) && static_cast<int64_t>(patch) <= s.last;
}

// Checks a grid read (its numbers still relative) against its surface and the
// part's corner and window counts, and moves its numbers.
bool place_grid(surface_grid& g, const surface_record& s, size_t corners, uint32_t windows, const shifts& by) {
    if (g.first != s.first || g.last != s.last) return false;
    if (g.rows < 0 || g.cols < 0 || (g.rows == 0) != (g.cols == 0)) return false;
    if (g.rows > most_cells_across || g.cols > most_cells_across) return false;
    if (g.window < -1 || g.window >= static_cast<int64_t>(windows)) return false;
    if (g.rows == 0) {
        if (!g.cell_start.empty() || !g.entries.empty() || !g.everywhere.empty()) return false;
    } else {
        const uint64_t cells = static_cast<uint64_t>(g.rows) * static_cast<uint64_t>(g.cols);
        if (g.cell_start.size() != cells + 1 || g.cell_start.front() != 0 || g.cell_start.back() != g.entries.size())
            return false;
        for (size_t k = 1; k < g.cell_start.size(); ++k)
            if (g.cell_start[k] < g.cell_start[k - 1]) return false;
    }
    // An entry's corners are corners of the part. That they are its patch's own is
    // the payload hash's to vouch for: looking each patch up would cost a third of
    // the whole read, the entries lying in cell order and the patches in file order.
    for (grid_entry& e : g.entries) {
        if (!in_surface(e.patch, s)) return false;
        for (uint32_t& c : e.corner) {
            if (c >= corners) return false;
            c += by.corner;
        }
        e.patch += by.patch;
    }
    for (boxed_patch& b : g.everywhere) {
        if (!in_surface(b.patch, s)) return false;
        b.patch += by.patch;
    }
    g.first += static_cast<int32_t>(by.patch);
    g.last += static_cast<int32_t>(by.patch);
    if (g.window >= 0) g.window += by.window;
    return true;
}

}  // namespace

table_marks marks_of(const surface_tables& tables) {
    return table_marks{tables.surfaces.size(), tables.patches.size(), tables.patches.corner_count(),
                       tables.patches.window_count()};
}

void put_planet_tables(cache_writer& w, const surface_tables& tables, int32_t planet, const table_marks& from) {
    const patch_table& pt = tables.patches;
    const size_t surfaces = tables.surfaces.size() - from.surfaces, patches = pt.size() - from.patches;
    // The planet's windows start at its first patch's (the last one before it when
    // it shared that one), or are none.
    const size_t first_window = patches > 0 ? pt.triangle(from.patches).window : pt.window_count();
    const auto patch_base = static_cast<int32_t>(from.patches);
    const auto corner_base = static_cast<uint32_t>(from.corners), window_base = static_cast<uint32_t>(first_window);
    put_value(w, cached_planet{tables.planets[static_cast<size_t>(planet)].sphere_surfaces ? 1u : 0u,
                               static_cast<uint32_t>(surfaces)});
    put_changed_records(w, tables.surfaces.data() + from.surfaces, surfaces, [patch_base](surface_record& s) {
        s.first -= patch_base;
        s.last -= patch_base;
        s.planet = 0;
        const size_t tail = offsetof(surface_record, on_sphere) + sizeof s.on_sphere;
        std::memset(reinterpret_cast<char*>(&s) + tail, 0, sizeof s - tail);
    });
    put_records(w, pt.corners() + from.corners, pt.corner_count() - from.corners);
    put_records(w, pt.windows() + first_window, pt.window_count() - first_window);
    put_changed_records(w, pt.triangles() + from.patches, patches, [&](triangle_record& t) {
        for (uint32_t& c : t.corner) c -= corner_base;
        t.window -= window_base;
    });
    for (size_t i = from.surfaces; i < tables.surfaces.size(); ++i) {
        const surface_grid& g = tables.grids[i];
        put_value(w, cached_grid{g.first - patch_base, g.last - patch_base, g.rows, g.cols, g.lat0, g.lon0,
                                 g.lat_cells, g.lon_cells, g.alt_low, g.alt_high,
                                 g.window >= 0 ? g.window - window_base : g.window});
        put_records(w, g.cell_start.data(), g.cell_start.size());
        put_changed_records(w, g.entries.data(), g.entries.size(), [&](grid_entry& e) {
            e.patch -= static_cast<uint32_t>(patch_base);
            for (uint32_t& c : e.corner) c -= corner_base;
        });
        put_changed_records(w, g.everywhere.data(), g.everywhere.size(), [&](boxed_patch& b) {
            b.patch -= static_cast<uint32_t>(patch_base);
            const size_t gap = offsetof(boxed_patch, box) - sizeof b.patch;
            std::memset(reinterpret_cast<char*>(&b) + sizeof b.patch, 0, gap);
        });
    }
}

bool get_planet_tables(cache_reader& r, surface_tables& tables, int32_t planet) {
    patch_table& pt = tables.patches;
    auto& corners = patch_table_access::corners(pt);
    auto& triangles = patch_table_access::triangles(pt);
    auto& windows = patch_table_access::windows(pt);
    const table_marks at = marks_of(tables);
    cached_planet head{};
    if (!get_value(r, head)) return false;
    if (!get_records(r, tables.surfaces) || tables.surfaces.size() - at.surfaces != head.surfaces) return false;
    if (!get_records(r, corners) || !get_records(r, windows) || !get_records(r, triangles)) return false;
    const size_t patches = triangles.size() - at.patches, new_corners = corners.size() - at.corners;
    const size_t new_windows = windows.size() - at.windows;
    // Patch numbers are int32 in the records and uint32 in the grids; corner and
    // window numbers uint32.
    const auto most = static_cast<size_t>(std::numeric_limits<int32_t>::max());
    if (triangles.size() > most || corners.size() > most || windows.size() > most) return false;
    // The surfaces cover the planet's patches in order, each its own run.
    int64_t next = 0;
    for (size_t i = at.surfaces; i < tables.surfaces.size(); ++i) {
        const surface_record& s = tables.surfaces[i];
        if (s.first != next || int64_t(s.last) < int64_t(s.first) - 1 || !bool_byte_ok(s.on_sphere)) return false;
        next = int64_t(s.last) + 1;
    }
    if (next != static_cast<int64_t>(patches)) return false;
    // A planet whose first window is the tables' last one shares it, as a fresh
    // build does; its windows then move one less.
    const bool shares = at.windows > 0 && new_windows > 0 &&
                        std::memcmp(&windows[at.windows - 1], &windows[at.windows], sizeof(patch_window)) == 0;
    shifts by{static_cast<uint32_t>(at.patches), static_cast<uint32_t>(at.corners),
              static_cast<uint32_t>(at.windows - (shares ? 1 : 0))};
    tables.grids.resize(at.surfaces);
    tables.grids.reserve(tables.surfaces.size());
    for (size_t i = at.surfaces; i < tables.surfaces.size(); ++i) {
        cached_grid n{};
        if (!get_value(r, n)) return false;
        tables.grids.emplace_back();
        surface_grid& g = tables.grids.back();
        g.first = n.first, g.last = n.last, g.rows = n.rows, g.cols = n.cols;
        g.lat0 = n.lat0, g.lon0 = n.lon0, g.lat_cells = n.lat_cells, g.lon_cells = n.lon_cells;
        g.alt_low = n.alt_low, g.alt_high = n.alt_high, g.window = n.window;
        if (!get_records(r, g.cell_start) || !get_records(r, g.entries) || !get_records(r, g.everywhere)) return false;
        // Checked while its numbers are still relative.
        if (!place_grid(g, tables.surfaces[i], new_corners, static_cast<uint32_t>(new_windows), by)) return false;
        if (g.rows > 0) note_row_starts(g);
    }
    if (r.left != 0) return false;
    for (size_t i = at.patches; i < triangles.size(); ++i) {
        triangle_record& t = triangles[i];
        for (uint32_t& c : t.corner) {
            if (c >= new_corners) return false;
            c += by.corner;
        }
        if (t.window >= new_windows) return false;
        t.window += by.window;
    }
    if (shares) windows.erase(windows.begin() + static_cast<std::ptrdiff_t>(at.windows));
    for (size_t i = at.surfaces; i < tables.surfaces.size(); ++i) {
        surface_record& s = tables.surfaces[i];
        s.first += static_cast<int32_t>(by.patch);
        s.last += static_cast<int32_t>(by.patch);
        s.planet = planet;
    }
    pt.drop_spherical();  // as after a fresh build's index
    pt.drop_rough_boxes();
    tables.planets[static_cast<size_t>(planet)].sphere_surfaces = head.sphere_surfaces != 0;
    return true;
}

void cut_back_tables(surface_tables& tables, const table_marks& to) {
    tables.surfaces.resize(to.surfaces);
    tables.grids.resize(std::min(tables.grids.size(), to.surfaces));
    patch_table_access::triangles(tables.patches).resize(to.patches);
    patch_table_access::corners(tables.patches).resize(to.corners);
    patch_table_access::windows(tables.patches).resize(to.windows);
    tables.patches.drop_spherical();
    tables.patches.drop_rough_boxes();
    tables.patches.renew_identity();
}

}  // namespace dravost
