// The straightforward elevation walk (see reference_elevation.h).
#include "reference_elevation.h"

#include "load/patches.h"

#include "math/geometry.h"
#include "math/line_triangle.h"
#include "query/elevation.h"

using namespace dravost;

namespace {

// Inclusive at both ends. A NaN bound or value makes both comparisons false, so the test fails.
bool within(double lo, double v, double hi) { return lo <= v && v <= hi; }

}  // namespace

elevation_result reference_elevation(const surface_tables& tables, const engine_settings& settings, int32_t planet,
                                     int32_t mode, double alt, double lat, double lon) {
    elevation_result out;
    // A mode that is neither 0 nor 1 gets the result as default-constructed, and no walk is made.
    if (mode != 0 && mode != 1) return out;
    // The planet index is not checked; it must name a record in tables.planets.
    const double r = tables.planets[static_cast<size_t>(planet)].radius;
    // The line starts where the engine's does, so that the two walks cross the same
    // triangles.
    const vec3 a = point_at(mode == 0 ? alt + r + settings.ray_start : 2 * r + alt, lat, lon);
    const vec3 centre = mkvec(0, 0, 0);
    // Each crossing is compared with h > best, so the first real crossing found replaces this
    // start value. Among equal heights, the earlier surface and patch in table order are kept.
    const double none = -2147483647.0;
    double best = none;
    // In mode 0 at or above altlimit, no patch is tested: the result has no hit and height 0.
    if (!(mode == 0 && alt >= settings.altlimit)) {
        for (const surface_record& s : tables.surfaces) {
            if (s.planet != planet || s.last < s.first) continue;
            if (!within(s.minlat, lat, s.maxlat) || !within(s.minlon, lon, s.maxlon)) continue;
            if (mode == 0 && !within(s.minalt, alt, s.maxalt)) continue;
            for (int32_t i = s.first; i <= s.last; ++i) {
                const patch_record p = tables.patches[static_cast<size_t>(i)];
                const patch_box b = box_of_patch(p, r);
                // Passed over only below psa or above pea: a window bound that is not a number
                // passes nothing over.
                if (mode == 0 && (alt < p.psa || alt > p.pea)) continue;
                bool inbox = within(b.minlat, lat, b.maxlat) && within(b.minlon, lon, b.maxlon) &&
                             (mode != 0 || within(b.minalt, alt, b.maxalt));
                // Without checklimit, the box is worked out but ignored, so every patch that
                // passes its window is tested.
                if (settings.checklimit && !inbox) continue;
                // Counts every triangle test, whether it hits or misses.
                ++out.tests;
                double h = 0;
                vec3 hit;
                // The line runs from a to the centre. A positive dot product keeps only crossings
                // on a's side of the centre.
                if (triangle_hit_point(p.p0, p.p1, p.p2, a, centre, h, r, hit) && vdot(hit, a) > 0 && h > best) {
                    best = h;
                    out.hit = true;
                    out.surface = static_cast<int32_t>(&s - tables.surfaces.data());
                    out.patch = i;
                }
            }
        }
    }
    // With no crossing, the height is 0, which is then rounded like any other value.
    if (!out.hit) best = 0;
    out.height = round_to_step(best, step_reciprocal(settings.acceps));
    return out;
}
