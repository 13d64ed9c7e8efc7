// The elevation query. The plain scan walks every surface of the table and every
// patch of a qualifying surface, filtered by cheap comparisons before the triangle
// test; it is kept as the reference. The query itself visits, in a surface with a
// grid, only the patches listed where the location lies, and so finds the same
// patches, answer and test count.
#include "elevation.h"

#include <cstring>

#include "engine_state.h"
#include "geometry.h"
#include "line_triangle.h"
#include "sine_cosine.h"

namespace dravost {

namespace {

// The search's starting value: lower than any height a hit can have.
constexpr double nohit = -2147483647.0;

// The surface filter: its planet, its box (altitude in mode 0 only), and patches.
bool surface_qualifies(const surface_record& s, int32_t planet, int32_t mode, double lon, double lat,
                      double alt) {
    if (s.planet != planet) return false;
    if (!(s.minlat <= lat && lat <= s.maxlat)) return false;
    if (!(s.minlon <= lon && lon <= s.maxlon)) return false;
    if (mode == 0 && !(s.minalt <= alt && alt <= s.maxalt)) return false;
    return s.last >= s.first;
}

// The patch's box holds the location (altitude in mode 0 only); bounds inclusive.
bool inside_box(const patch_record& p, int32_t mode, double lon, double lat, double alt) {
    if (!(p.minlat <= lat && lat <= p.maxlat)) return false;
    if (!(p.minlon <= lon && lon <= p.maxlon)) return false;
    return mode != 0 || (p.minalt <= alt && alt <= p.maxalt);
}

// What one query works with: the line, its location, and the running answer.
struct query {
    int32_t planet, mode;
    double lon, lat, alt, radius;
    vec3 start;  // the ray's start point A above the location
    prepared_line line;
    double best = nohit;
    int32_t tests = 0;
};

// The line is made in the query's own storage rather than copied there: the copy
// would read back, in wider loads, what prepare_line has only just stored, and wait
// for those stores to reach the cache.
query make_query(int32_t planet, int32_t mode, double lon, double lat, double alt) {
    const double radius = eng.planets[static_cast<size_t>(planet)].radius;
    // The radial line through the location: from A above it to the planet centre.
    const double rho = mode == 0 ? alt + radius + eng.settings.ray_start : 2 * radius + alt;
    const vec3 start = point_at(lat, lon, rho);
    return query{planet, mode, lon, lat, alt, radius, start, prepare_line(start, mkvec(0, 0, 0))};
}

// Mode 0 looks at nothing at or above the limit (a limit that is not a number
// stops nothing).
bool looks_at_surfaces(const query& q) { return !(q.mode == 0 && q.alt >= eng.settings.altlimit); }

// One patch: its altitude window (mode 0, whatever checklimit says), its box when
// checklimit is on, then the triangle test; the highest crossing counts. The line's
// axes are template arguments, so the whole test is compiled for each of their six
// orders and chosen once per surface.
template <int KX, int KY, int KZ> void examine(query& q, const patch_record& p) {
    if (q.mode == 0 && (q.alt < p.psa || q.alt > p.pea)) return;
    if (eng.settings.checklimit && !inside_box(p, q.mode, q.lon, q.lat, q.alt)) return;
    ++q.tests;
    if (q.line.axes < 0) return;  // a line of no direction (it starts at the centre) crosses nothing
    line_detail::seen_corner s[3];
    double w[3], det;
    if (!line_detail::weigh<KX, KY, KZ>(q.line, p.p0, p.p1, p.p2, s, w, det)) return;
    // The crossing point from the weights of p1 and p2, on the triangle's plane: as
    // exact as the triangle's corners, however far the line's start lies.
    const double b = w[1] / det, c = w[2] / det;
    const vec3 hit = vadd(vadd(p.p0, vscale(vsub(p.p1, p.p0), b)), vscale(vsub(p.p2, p.p0), c));
    // The line runs on through the centre: a crossing on the far side of the planet
    // is not under this location.
    if (!(vdot(hit, q.start) > 0)) return;
    const double h = vlen(hit) - q.radius;
    if (h > q.best) q.best = h;
}

double acceps_reciprocal() {
    step_reciprocal_cache& c = eng.acceps_reciprocal;
    uint64_t bits;
    std::memcpy(&bits, &eng.settings.acceps, sizeof bits);
    if (bits != c.step_bits) {
        c.step_bits = bits;
        c.reciprocal = step_reciprocal(eng.settings.acceps);
    }
    return c.reciprocal;
}

elevation_result answer(const query& q) {
    const double best = q.best == nohit ? 0 : q.best;
    return elevation_result{round_to_step(best, acceps_reciprocal()), q.tests};
}

// Every patch of a surface, in order.
template <int KX, int KY, int KZ> void examine_all(query& q, const surface_record& s) {
    for (int32_t i = s.first; i <= s.last; ++i) examine<KX, KY, KZ>(q, eng.patches[static_cast<size_t>(i)]);
}

// A surface through its grid: only the patches listed in the location's cell, and
// those that every query of the surface looks at, can have a box that holds it.
// The patches that pass the first look are fetched together before any is
// examined: their memory is then read at once rather than one after the other. A
// full cell's further entries are asked for first, so that they arrive while the
// cell's own candidates are being fetched.
template <int KX, int KY, int KZ> void examine_indexed(query& q, const surface_grid& g) {
    for (uint32_t i : g.everywhere) examine<KX, KY, KZ>(q, eng.patches[i]);
    const grid_point at = locate_in_grid(g, q.lat, q.lon);
    if (at.more_begin != at.more_end) {
        __builtin_prefetch(at.more_begin);
        __builtin_prefetch(reinterpret_cast<const char*>(at.more_begin) + 64);
    }
    constexpr int batch = 16;
    const patch_record* found[batch];
    int n = 0;
    auto gather = [&](const grid_entry* e, const grid_entry* end) {
        for (; e != end; ++e) {
            if (!may_hold(*e, at)) continue;
            if (n == batch) {
                for (const patch_record* p : found) examine<KX, KY, KZ>(q, *p);
                n = 0;
            }
            const patch_record* p = &eng.patches[e->patch];
            // A patch spans three cache lines at most.
            __builtin_prefetch(p);
            __builtin_prefetch(reinterpret_cast<const char*>(p) + 64);
            __builtin_prefetch(reinterpret_cast<const char*>(p) + sizeof(patch_record) - 1);
            found[n++] = p;
        }
    };
    gather(at.own_begin, at.own_end);
    gather(at.more_begin, at.more_end);
    for (int k = 0; k < n; ++k) examine<KX, KY, KZ>(q, *found[k]);
}

// A qualifying surface, with its grid when it has one that fits, by the scan when
// not (or when `scan` says so), in the line's order of axes.
template <int KX, int KY, int KZ> void examine_surface(query& q, size_t si, bool scan) {
    const surface_record& s = eng.surfaces[si];
    if (!scan && si < eng.grids.size() && grid_fits(eng.grids[si], s))
        examine_indexed<KX, KY, KZ>(q, eng.grids[si]);
    else
        examine_all<KX, KY, KZ>(q, s);
}

void examine_surface(query& q, size_t si, bool scan) {
    switch (q.line.axes) {
    case 0: return examine_surface<1, 2, 0>(q, si, scan);
    case 1: return examine_surface<2, 1, 0>(q, si, scan);
    case 2: return examine_surface<2, 0, 1>(q, si, scan);
    case 3: return examine_surface<0, 2, 1>(q, si, scan);
    case 4: return examine_surface<0, 1, 2>(q, si, scan);
    case 5: return examine_surface<1, 0, 2>(q, si, scan);
    default: return examine_surface<0, 1, 2>(q, si, scan);  // no direction: tested, never crossed
    }
}

// Both searches: the surfaces in table order, each that qualifies examined.
elevation_result search(int32_t planet, int32_t mode, double lon, double lat, double alt, bool scan) {
    if (mode != 0 && mode != 1) return elevation_result{0, 0};
    query q = make_query(planet, mode, lon, lat, alt);
    for (size_t si = 0; looks_at_surfaces(q) && si < eng.surfaces.size(); ++si)
        if (surface_qualifies(eng.surfaces[si], planet, mode, lon, lat, alt)) examine_surface(q, si, scan);
    return answer(q);
}

}  // namespace

// The planet-centred point at a latitude, longitude and distance from the centre,
// on the same bits on both targets: the sines and cosines portable doubles, the
// products in extended precision, each coordinate rounded once.
vec3 point_at(double lat, double lon, double rho) {
    double slat, clat, slon, clon;
    sine_cosine(lat, slat, clat);
    sine_cosine(lon, slon, clon);
    const long double r = rho;
    return mkvec(static_cast<double>(r * clat * clon), static_cast<double>(r * clat * slon),
                 static_cast<double>(r * slat));
}

elevation_result elevation_scan(int32_t planet, int32_t mode, double lon, double lat, double alt) {
    return search(planet, mode, lon, lat, alt, true);
}

elevation_result elevation(int32_t planet, int32_t mode, double lon, double lat, double alt) {
    // Without checklimit every patch of a qualifying surface is tested: the scan.
    return search(planet, mode, lon, lat, alt, !eng.settings.checklimit);
}

}  // namespace dravost
