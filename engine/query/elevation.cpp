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
    uint64_t table;  // the patch table's identity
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
                 tables.patches.identity(),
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

// The box of a patch worked out from its corners holds the location.
bool box_holds(const query& q, const vec3& a, const vec3& b, const vec3& c) {
    return inside_box(box_of_patch(a, b, c, q.radius), q.mode, q.alt, q.lat, q.lon);
}

// Boxes worked out at an entry's edge, a few kept by patch: a place right on a
// box's bound is no chance event (a vessel's touchdown points on a mesh's grid
// lines, a vessel parked at a pad's centre), and a vessel at rest asks at the same
// places every step. A kept box is the patch's for as long as its table keeps its
// identity.
struct kept_box {
    uint64_t table = 0;  // patch_table::identity(); 0: none
    uint32_t patch = 0;
    patch_box box;
};
constexpr size_t kept_boxes = 8192;
kept_box recent_boxes[kept_boxes];

// At the edge of an entry's bounds the box itself decides. Out of line: rare
// beside the entries the units decide.
__attribute__((noinline)) bool box_at_edge_holds(const query& q, uint32_t patch, const vec3& a, const vec3& b,
                                                 const vec3& c) {
    kept_box& kept = recent_boxes[(patch * 2654435761u) % kept_boxes];
    if (kept.table != q.table || kept.patch != patch) {
        kept.box = box_of_patch(a, b, c, q.radius);
        kept.table = q.table;
        kept.patch = patch;
    }
    return inside_box(kept.box, q.mode, q.alt, q.lat, q.lon);
}

// One patch with its corners: the triangle test, the highest crossing counting.
// The line's order of axes is a type (Axes), so the whole test is compiled for each
// of the six orders and chosen once per surface.
template <class Axes>
void cross(Axes axes, query& q, uint32_t patch, const vec3& a, const vec3& b, const vec3& c) {
    ++q.tests;
    if (q.line.axes < 0) return;  // a line of no direction (it starts at the centre) crosses nothing
    double h;
    if (!crossing_height(cross_triangle(axes, q.line, a, b, c), q.start, q.radius, h)) return;
    // A tie goes to the patch first in the table, whatever order the patches were
    // visited in: the grid's order is not the scan's.
    if (h > q.best || (h == q.best && patch < q.best_patch)) note_crossing(q, h, patch);
}

// Whether the query's altitude lies outside a window (within windows only,
// whatever checklimit says).
bool outside_window(const query& q, const patch_window& w) {
    return q.mode == query_mode::within_window && (q.alt < w.psa || q.alt > w.pea);
}

// One patch of the table: its altitude window, its box when checklimit is on (kept,
// or worked out from the corners), then the triangle test.
template <class Axes> void examine(Axes axes, query& q, uint32_t patch, const patch_box* kept) {
    const triangle_record& t = q.triangles[patch];
    if (outside_window(q, q.windows[t.window])) return;
    const vec3 &a = q.corners[t.corner[0]], &b = q.corners[t.corner[1]], &c = q.corners[t.corner[2]];
    if (q.checklimit &&
        !(kept ? inside_box(*kept, q.mode, q.alt, q.lat, q.lon) : box_holds(q, a, b, c)))
        return;
    cross(axes, q, patch, a, b, c);
}

// One patch of a grid's entry (the index is used with checklimit on): its window
// (the surface's own when all its patches share one), then the entry decides the
// box when the location lies a unit inside it (`sure`) and, within windows, the
// altitude within what every patch of the surface allows; at the edge the box
// itself does.
template <class Axes> void examine_entry(Axes axes, query& q, const surface_grid& g, const grid_entry& e, bool sure) {
    if (q.mode == query_mode::within_window &&
        outside_window(q, q.windows[g.window >= 0 ? static_cast<uint32_t>(g.window) : q.triangles[e.patch].window]))
        return;
    const vec3 &a = q.corners[e.corner[0]], &b = q.corners[e.corner[1]], &c = q.corners[e.corner[2]];
    const bool alt_sure = q.mode != query_mode::within_window || (g.alt_low <= q.alt && q.alt <= g.alt_high);
    if (!(alt_sure && sure) && !box_at_edge_holds(q, e.patch, a, b, c)) return;
    cross(axes, q, e.patch, a, b, c);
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
    for (int32_t i = s.first; i <= s.last; ++i) examine(axes, q, static_cast<uint32_t>(i), nullptr);
}

// A surface through its grid: only the patches listed in the four cells around the
// location, and those that every query of the surface looks at, can have a box
// that holds it. The corners of the entries that pass the first look are asked for
// before any is examined: their memory is then read together rather than one
// after the other.
template <class Axes> void examine_indexed(Axes axes, query& q, const surface_grid& g) {
    for (const boxed_patch& b : g.everywhere) examine(axes, q, b.patch, &b.box);
    constexpr int batch = 16;
    const grid_entry* found[batch];
    bool sure[batch];
    int n = 0;
    auto examine_found = [&] {
        for (int k = 0; k < n; ++k) examine_entry(axes, q, g, *found[k], sure[k]);
        n = 0;
    };
    visit_grid_runs(g, q.lat, q.lon, [&](const grid_run& run) {
        for (const grid_entry* e = run.begin; e != run.end; ++e) {
            if (!may_hold(*e, run)) continue;
            if (n == batch) examine_found();
            __builtin_prefetch(&q.corners[e->corner[0]]);
            __builtin_prefetch(&q.corners[e->corner[1]]);
            __builtin_prefetch(&q.corners[e->corner[2]]);
            found[n] = e;
            sure[n++] = surely_holds(*e, run);
        }
    });
    examine_found();
}

// Whether a qualifying surface is examined through its grid: it has one that fits,
// and `scan` does not say otherwise.
bool through_grid(const surface_tables& tables, size_t si, bool scan) {
    return !scan && si < tables.grids.size() && grid_fits(tables.grids[si], tables.surfaces[si]);
}

// Asks for the memory a location's cells in a surface's grid are read from, when
// the surface is examined through it. Always inline, as ask_for_cells.
__attribute__((always_inline)) inline void ask_for_surface(const surface_tables& tables, size_t si, bool scan,
                                                           double lat, double lon) {
    if (through_grid(tables, si, scan)) ask_for_cells(tables.grids[si], lat, lon);
}

// A qualifying surface, with its grid when it has one that fits, by the scan when
// not (or when `scan` says so), in the line's order of axes (a line of no
// direction gets one too: its patches are tested and never crossed).
void examine_surface(query& q, size_t si, bool scan) {
    const surface_record& s = q.tables.surfaces[si];
    q.surface = static_cast<int32_t>(si);
    const bool indexed = through_grid(q.tables, si, scan);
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
    // The grid's memory is asked for before the line is made: its misses are then
    // waited for while the sines and cosines are worked out.
    ask_for_surface(tables, si, scan, lat, lon);
    query q = make_query(tables, settings, planet, mode, alt, lat, lon);
    if (!looks_at_surfaces(q)) return answer(q, rounded);
    examine_surface(q, si, scan);
    for (++si; si < tables.surfaces.size(); ++si)
        if (surface_qualifies(tables.surfaces[si], planet, which, mode, alt, lat, lon)) {
            ask_for_surface(tables, si, scan, lat, lon);
            examine_surface(q, si, scan);
        }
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
