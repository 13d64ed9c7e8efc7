// The elevation query: how high above a planet's mean sphere the highest surface
// triangle on the vertical line through a location lies. It reads the surface
// tables and the settings it is given and changes nothing; its answer is
// dravost/elevation_result.h.
#pragma once
#include <cstdint>

#include "dravost/elevation_result.h"
#include "dravost/engine_contract.h"
#include "math/geometry.h"
#include "math/line_triangle.h"
#include "query/surface_tables.h"
#include "text/settings.h"

namespace dravost {

// The highest crossing on the radial line through (lat, lon) on the planet (an
// index that must name a planet record). `alt` is the vessel's altitude: within
// windows it picks the patches whose window holds it (and nothing at or above
// altlimit); over all altitudes it only places the line's start. A mode that is
// neither tests nothing and hits nothing. Of two crossings at the same height the
// patch first in the table is told. Reads altlimit, checklimit, acceps and the
// ray's start height of the settings.
elevation_result elevation(const surface_tables& tables, const engine_settings& settings, int32_t planet,
                           query_mode mode, double alt, double lat, double lon);

// The same answer by the plain scan of every patch of every qualifying surface: the
// reference the query is tested against.
elevation_result elevation_scan(const surface_tables& tables, const engine_settings& settings, int32_t planet,
                                query_mode mode, double alt, double lat, double lon);

// Which surfaces a query looks at by where their heights stand: all, those above
// the ground under the vessel (the default), or those on the mean sphere ("!sphere").
enum class surface_heights { any, above_ground, on_sphere };

// The query of `elevation` over some of the surfaces, its height not rounded (0
// when nothing is hit): for answers put together from several.
elevation_result unrounded_elevation(const surface_tables& tables, const engine_settings& settings, int32_t planet,
                                    query_mode mode, double alt, double lat, double lon, surface_heights which);
// A height rounded to the accuracy step, as every answer is.
double round_height(double height, const engine_settings& settings);

// A crossing's height above the planet's radius, for a line that starts at `start`
// and runs through the centre; false when there is no crossing, or when it lies on
// the far side of the planet and so is not under the location. Every query, fixed
// or carried, takes its heights from here.
inline bool crossing_height(const crossing& x, const vec3& start, double radius, double& height) {
    if (!x.hit) return false;
    if (!(vdot(x.point, start) > 0)) return false;
    height = vlen(x.point) - radius;
    return true;
}

// The planet-centred point at a distance from the centre, a latitude and a
// longitude that every query's line starts from.
vec3 point_at(double rho, double lat, double lon);

}  // namespace dravost
