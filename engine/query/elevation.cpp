// The elevation query. The plain scan walks every surface of the table and every
// patch of a qualifying surface, filtered by cheap comparisons before the triangle
// test; it is kept as the reference. The query itself visits, in a surface with a
// grid, only the patches listed where the location lies, and so finds the same
// patches, answer and test count.
#include "query/elevation.h"

#include <cstring>
#include <limits>

#include "math/line_triangle.h"
#include "load/patches.h"
#include "math/sine_cosine.h"

namespace dravost {

namespace {

// The search's starting value: lower than any height a hit can have.
constexpr double nohit = -2147483647.0;

// The bytes the processor fetches together: a patch or a run of grid entries is
// asked for one line after the other.
constexpr int cache_line = 64;

// The surface filter: its planet, which heights it has, its box (altitude in mode 0
// only), and patches.
bool surface_qualifies(const surface_record& s, int32_t planet, surface_heights which, query_mode mode, double alt,
                       double lat, double lon) {
    if (s.planet != planet) return false;
    if (which != surface_heights::any && s.on_sphere != (which == surface_heights::on_sphere)) return false;
    if (!(s.minlat <= lat && lat <= s.maxlat)) return false;
    if (!(s.minlon <= lon && lon <= s.maxlon)) return false;
    if (mode == query_mode::within_window && !(s.minalt <= alt && alt <= s.maxalt)) return false;
    return s.last >= s.first;
}

// The box holds the location (altitude in mode 0 only); bounds inclusive.
bool inside_box(const patch_box& p, query_mode mode, double alt, double lat, double lon) {
    if (!(p.minlat <= lat && lat <= p.maxlat)) return false;
    if (!(p.minlon <= lon && lon <= p.maxlon)) return false;
    return mode != query_mode::within_window || (p.minalt <= alt && alt <= p.maxalt);
}

// What one query works with: the tables and settings it reads, the line, its
// location, and the running answer.
struct query {
    const surface_tables& tables;
    const engine_settings& settings;
    const triangle_record* triangles;  // the patch table's records, read for every patch examined
    const vec3* corners;
    const patch_window* windows;
    bool checklimit;              // the setting, read for every patch examined
    int32_t planet;
    query_mode mode;
    double alt, lat, lon, radius;
    vec3 start;  // the ray's start point A above the location
    prepared_line line;
    double best = nohit;
    int64_t best_patch = -1;                   // the highest crossing's patch
    int32_t surface = -1;                      // the surface being examined
    int32_t best_surface = -1;                 // the highest crossing's surface
    int32_t tests = 0;
};

// The line is made in the query's own storage rather than copied there: the copy
// would read back, in wider loads, what prepare_line has only just stored, and wait
// for those stores to reach the cache.
query make_query(const surface_tables& tables, const engine_settings& settings, int32_t planet, query_mode mode,
                 double alt, double lat, double lon) {
    const double radius = tables.planets[static_cast<size_t>(planet)].radius;
    // The radial line through the location: from A above it to the planet centre.
    const double rho = mode == query_mode::within_window ? alt + radius + settings.ray_start : 2 * radius + alt;
    const vec3 start = point_at(rho, lat, lon);
    return query{tables,
                 settings,
                 tables.patches.triangles(),
                 tables.patches.corners(),
                 tables.patches.windows(),
                 settings.checklimit,
                 planet,
                 mode,
                 alt,
                 lat,
                 lon,
                 radius,
                 start,
                 prepare_line(start, mkvec(0, 0, 0))};
}

// Within windows nothing at or above the limit is looked at (a limit that is not a
// number stops nothing).
bool looks_at_surfaces(const query& q) {
    return !(q.mode == query_mode::within_window && q.alt >= q.settings.altlimit);
}

// The highest crossing so far. Out of line: it runs for few of the patches
// examined, and the loops over them stay as tight as they were.
__attribute__((noinline)) void note_crossing(query& q, double h, int64_t patch) {
    q.best = h;
    q.best_patch = patch;
    q.best_surface = q.surface;
}

// How the box of a patch is asked: it is worked out from the corners, or the
// index's entry answers for it, or a box kept beside the patch.
struct box_from_corners {};
struct box_by_entry {
    const grid_entry* entry;
    const grid_point* at;
    const surface_grid* grid;
};
struct box_kept {
    const patch_box* box;
};

bool box_holds(const query& q, const triangle_record& t, box_from_corners) {
    const patch_box box = box_of_patch(q.corners[t.corner[0]], q.corners[t.corner[1]], q.corners[t.corner[2]], q.radius);
    return inside_box(box, q.mode, q.alt, q.lat, q.lon);
}

bool box_holds(const query& q, const triangle_record& t, box_kept kept) {
    (void)t;
    return inside_box(*kept.box, q.mode, q.alt, q.lat, q.lon);
}

// The entry decides when the location lies a unit inside it (and, within windows,
// the altitude within what every patch of the surface allows); at the edge the box
// itself does. Out of line: rare.
__attribute__((noinline)) bool box_at_edge_holds(const query& q, const triangle_record& t) {
    return box_holds(q, t, box_from_corners{});
}

bool box_holds(const query& q, const triangle_record& t, box_by_entry by) {
    const bool alt_sure = q.mode != query_mode::within_window || (by.grid->alt_low <= q.alt && q.alt <= by.grid->alt_high);
    if (alt_sure && surely_holds(*by.entry, *by.at)) return true;
    return box_at_edge_holds(q, t);
}

// One patch: its altitude window (within windows, whatever checklimit says), its
// box when checklimit is on, then the triangle test; the highest crossing counts.
// The line's order of axes is a type (Axes), so the whole test is compiled for each
// of the six orders and chosen once per surface.
template <class Axes, class Box> void examine(Axes axes, query& q, uint32_t patch, Box box) {
    const triangle_record& t = q.triangles[patch];
    if (q.mode == query_mode::within_window) {
        const patch_window& w = q.windows[t.window];
        if (q.alt < w.psa || q.alt > w.pea) return;
    }
    if (q.checklimit && !box_holds(q, t, box)) return;
    ++q.tests;
    if (q.line.axes < 0) return;  // a line of no direction (it starts at the centre) crosses nothing
    double h;
    if (!crossing_height(cross_triangle(axes, q.line, q.corners[t.corner[0]], q.corners[t.corner[1]],
                                        q.corners[t.corner[2]]),
                         q.start, q.radius, h))
        return;
    // A tie goes to the patch first in the table, whatever order the patches were
    // visited in: the grid's order is not the scan's.
    if (h > q.best || (h == q.best && patch < q.best_patch)) note_crossing(q, h, patch);
}

// The reciprocal of the accuracy step the answer is rounded with, worked out again
// only when the step's bits change: it saves every query a division. It depends
// on the step alone, so one for the process serves every set of tables.
double acceps_reciprocal(double acceps) {
    // Constant-initialised (what the reciprocal of a NaN is): no guard on every call.
    static uint64_t step_bits = ~uint64_t(0);
    static double reciprocal = std::numeric_limits<double>::quiet_NaN();
    uint64_t bits;
    std::memcpy(&bits, &acceps, sizeof bits);
    if (bits != step_bits) {
        step_bits = bits;
        reciprocal = step_reciprocal(acceps);
    }
    return reciprocal;
}

elevation_result answer(const query& q, bool rounded) {
    elevation_result r;
    r.tests = q.tests;
    r.height = q.best_patch >= 0 ? q.best : 0;
    if (rounded) r.height = round_to_step(r.height, acceps_reciprocal(q.settings.acceps));
    if (q.best_patch >= 0) {
        r.hit = true;
        r.surface = q.best_surface;
        r.patch = static_cast<int32_t>(q.best_patch);
    }
    return r;
}

// Every patch of a surface, in order, each box worked out from the corners: the
// reference.
template <class Axes> void examine_all(Axes axes, query& q, const surface_record& s) {
    for (int32_t i = s.first; i <= s.last; ++i) examine(axes, q, static_cast<uint32_t>(i), box_from_corners{});
}

// A surface through its grid: only the patches listed in the location's cell, and
// those that every query of the surface looks at, can have a box that holds it.
// The patches that pass the first look are fetched together before any is
// examined, and their corners together after: their memory is then read at once
// rather than one after the other.
template <class Axes> void examine_indexed(Axes axes, query& q, const surface_grid& g) {
    for (const boxed_patch& b : g.everywhere) examine(axes, q, b.patch, box_kept{&b.box});
    const grid_point at = locate_in_grid(g, q.lat, q.lon);
    for (const char* line = reinterpret_cast<const char*>(at.begin); line < reinterpret_cast<const char*>(at.end);
         line += cache_line)
        __builtin_prefetch(line);
    constexpr int batch = 16;
    const grid_entry* found[batch];
    int n = 0;
    auto examine_found = [&] {
        for (int k = 0; k < n; ++k) {
            const triangle_record& t = q.triangles[found[k]->patch];
            __builtin_prefetch(&q.corners[t.corner[0]]);
            __builtin_prefetch(&q.corners[t.corner[1]]);
            __builtin_prefetch(&q.corners[t.corner[2]]);
        }
        for (int k = 0; k < n; ++k) examine(axes, q, found[k]->patch, box_by_entry{found[k], &at, &g});
        n = 0;
    };
    for (const grid_entry* e = at.begin; e != at.end; ++e) {
        if (!may_hold(*e, at)) continue;
        if (n == batch) examine_found();
        __builtin_prefetch(&q.triangles[e->patch]);
        found[n++] = e;
    }
    examine_found();
}

// A qualifying surface, with its grid when it has one that fits, by the scan when
// not (or when `scan` says so), in the line's order of axes (a line of no
// direction gets one too: its patches are tested and never crossed).
void examine_surface(query& q, size_t si, bool scan) {
    const surface_record& s = q.tables.surfaces[si];
    q.surface = static_cast<int32_t>(si);
    const bool indexed = !scan && si < q.tables.grids.size() && grid_fits(q.tables.grids[si], s);
    with_line_axes(q.line, [&](auto axes) {
        if (indexed)
            examine_indexed(axes, q, q.tables.grids[si]);
        else
            examine_all(axes, q, s);
    });
}

// Both searches: the surfaces in table order, each that qualifies examined.
elevation_result search(const surface_tables& tables, const engine_settings& settings, int32_t planet,
                        query_mode mode, double alt, double lat, double lon, bool scan,
                        surface_heights which = surface_heights::any, bool rounded = true) {
    if (mode != query_mode::within_window && mode != query_mode::all_altitudes) return elevation_result{};
    // The line is made once a surface qualifies: a location under no surface costs
    // no sines and cosines.
    size_t si = 0;
    while (si < tables.surfaces.size() && !surface_qualifies(tables.surfaces[si], planet, which, mode, alt, lat, lon))
        ++si;
    if (si == tables.surfaces.size()) return elevation_result{};
    query q = make_query(tables, settings, planet, mode, alt, lat, lon);
    if (!looks_at_surfaces(q)) return answer(q, rounded);
    examine_surface(q, si, scan);
    for (++si; si < tables.surfaces.size(); ++si)
        if (surface_qualifies(tables.surfaces[si], planet, which, mode, alt, lat, lon)) examine_surface(q, si, scan);
    return answer(q, rounded);
}

}  // namespace

// The planet-centred point at a latitude, longitude and distance from the centre,
// on the same bits on both targets: the sines and cosines portable doubles, the
// products in extended precision, each coordinate rounded once.
vec3 point_at(double rho, double lat, double lon) {
    double slat, clat, slon, clon;
    sine_cosine(lat, slat, clat);
    sine_cosine(lon, slon, clon);
    const long double r = rho;
    return mkvec(static_cast<double>(r * clat * clon), static_cast<double>(r * clat * slon),
                 static_cast<double>(r * slat));
}

elevation_result elevation_scan(const surface_tables& tables, const engine_settings& settings, int32_t planet,
                                query_mode mode, double alt, double lat, double lon) {
    return search(tables, settings, planet, mode, alt, lat, lon, true);
}

elevation_result unrounded_elevation(const surface_tables& tables, const engine_settings& settings, int32_t planet,
                                    query_mode mode, double alt, double lat, double lon, surface_heights which) {
    return search(tables, settings, planet, mode, alt, lat, lon, !settings.checklimit, which, false);
}

double round_height(double height, const engine_settings& settings) {
    return round_to_step(height, acceps_reciprocal(settings.acceps));
}

elevation_result elevation(const surface_tables& tables, const engine_settings& settings, int32_t planet,
                           query_mode mode, double alt, double lat, double lon) {
    // Without checklimit every patch of a qualifying surface is tested: the scan.
    return search(tables, settings, planet, mode, alt, lat, lon, !settings.checklimit);
}

}  // namespace dravost
