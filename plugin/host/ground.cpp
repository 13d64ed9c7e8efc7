// The stand-in's ground (see world.h): levels and smooth hills added up per planet.
#include <algorithm>
#include <cmath>

#include "world_state.h"

namespace qvhost {

namespace {

constexpr double pi = 3.14159265358979323846;

// Distance along the mean sphere between two places (radians), in metres.
double distance_along_sphere(double radius, double lon1, double lat1, double lon2, double lat2) {
    const double s_lat = std::sin((lat2 - lat1) / 2), s_lon = std::sin((lon2 - lon1) / 2);
    const double a = s_lat * s_lat + std::cos(lat1) * std::cos(lat2) * s_lon * s_lon;
    return radius * 2 * std::asin(std::min(1.0, std::sqrt(a)));
}

// A hill is a cosine-shaped bump: its full height at its centre, falling smoothly
// (without a kink at the top or at the foot) to nothing at its radius.
double shape_height(const ground_shape& g, double planet_radius, double lon, double lat) {
    if (g.kind == ground_kind::level) return g.height;
    const double d = distance_along_sphere(planet_radius, g.lon, g.lat, lon, lat);
    return d < g.radius ? g.height * (1 + std::cos(pi * d / g.radius)) / 2 : 0;
}

}  // namespace

void add_ground(const ground_shape& g) { world.ground.push_back(g); }
int ground_shape_count() { return static_cast<int>(world.ground.size()); }

double ground_elevation(int planet, double lon, double lat) {
    const planet_record* p = planet_at(planet);
    double elevation = 0;
    if (!p) return elevation;
    for (const ground_shape& g : world.ground)
        if (g.planet == planet) elevation += shape_height(g, p->radius, lon, lat);
    return elevation;
}

void set_ground_functions(ground_functions f) { world.ground_answers = f; }

}  // namespace qvhost
