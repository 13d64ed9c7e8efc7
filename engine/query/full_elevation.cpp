// The elevation a vessel meets (see full_elevation.h).
#include "query/full_elevation.h"

#include <cmath>

#include "carried/carried_query.h"
#include "query/elevation.h"

namespace dravost {

namespace {

// Takes in an answer over other surfaces: its tests, and its crossing when higher.
void take_in(elevation_result& best, const elevation_result& other) {
    // Tests are summed even when the other answer hit nothing.
    best.tests += other.tests;
    if (!other.hit) return;
    // Equal heights go to the lower patch index only when neither answer is carried; a tie
    // involving a carried answer keeps `best`.
    if (!best.hit || other.height > best.height || (other.height == best.height && !other.carried && !best.carried &&
                                                     other.patch < best.patch)) {
        // The assignment below would overwrite the summed count, so it is saved and restored.
        const int32_t tests = best.tests;
        best = other;
        best.tests = tests;
    }
}

}  // namespace

double ground_under(const elevation_world& world, int32_t planet, double lat, double lon) {
    // Without a ground function, or when it returns a non-finite value, the ground counts as 0.
    if (!world.ground) return 0;
    const double g = world.ground(world.tables.planets[static_cast<size_t>(planet)].name.c_str(), lon, lat);
    return std::isfinite(g) ? g : 0;
}

elevation_result full_elevation(const elevation_world& world, int32_t planet, query_mode mode, double alt,
                                double lat, double lon, const vhandletyp* self) {
    const surface_tables& tables = world.tables;
    const bool sphere = tables.planets[static_cast<size_t>(planet)].sphere_surfaces;
    const bool carriers = !world.carried.poses.empty();
    // With neither sphere surfaces nor carried poses, the plain query already gives the rounded
    // answer.
    if (!sphere && !carriers) return elevation(tables, world.settings, planet, mode, alt, lat, lon);

    const double ground = ground_under(world, planet, lat, lon);
    elevation_result best;
    if (ground == 0) {
        best = unrounded_elevation(tables, world.settings, planet, mode, alt, lat, lon, surface_heights::any);
    } else {
        best = unrounded_elevation(tables, world.settings, planet, mode, alt, lat, lon, surface_heights::above_ground);
        // Sphere surfaces are queried at alt + ground, and their height is lowered by ground so it
        // shares the other answers' reference: ground 120 and a crossing at 150 give 30.
        if (sphere) {
            elevation_result r = unrounded_elevation(tables, world.settings, planet, mode, alt + ground, lat, lon,
                                                     surface_heights::on_sphere);
            r.height -= ground;
            take_in(best, r);
        }
    }
    // Within windows nothing at or above the limit counts, carried surfaces neither.
    const bool looks = !(mode == query_mode::within_window && alt >= world.settings.altlimit);
    if (carriers && looks) {
        elevation_result r =
            carried_elevation(world.carried, world.settings, planet, tables.planets[static_cast<size_t>(planet)].radius,
                              mode, alt + ground, lat, lon, self);
        r.height -= ground;
        take_in(best, r);
    }
    // Rounding happens once, after all parts are taken in; a miss rounds 0.
    best.height = round_height(best.hit ? best.height : 0, world.settings);
    return best;
}

}  // namespace dravost
