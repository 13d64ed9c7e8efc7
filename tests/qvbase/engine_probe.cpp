// Querying the engine at points of a base's frame (see engine_probe.h). The frame
// is worked out here on its own: the origin on the sphere, x toward decreasing
// latitude, z toward increasing longitude, y out of the planet.
#include "engine_probe.h"

#include <cmath>

#include "query/elevation.h"

engine_probe::engine_probe(const std::string& name, double planet_radius, double accuracy_step)
    : radius(planet_radius) {
    dravost::init_engine(engine);
    engine.settings.acceps = accuracy_step;
    planet = dravost::add_planet(engine, name, planet_radius);
}

double engine_probe::height(double base_lon, double base_lat, double x, double z, double vessel_alt) const {
    const double d = 3.14159265358979323846 / 180, lat = base_lat * d, lon = base_lon * d;
    const double up[3] = {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
    const double south[3] = {std::sin(lat) * std::cos(lon), std::sin(lat) * std::sin(lon), -std::cos(lat)};
    const double east[3] = {-std::sin(lon), std::cos(lon), 0};
    double p[3];
    for (int i = 0; i < 3; ++i) p[i] = radius * up[i] + x * south[i] + z * east[i];
    const double at_lat = std::atan2(p[2], std::hypot(p[0], p[1])), at_lon = std::atan2(p[1], p[0]);
    return dravost::elevation(engine.tables, engine.settings, planet, query_mode::within_window, vessel_alt, at_lat,
                              at_lon)
        .height;
}

double radial_height(double radius, double x, double y, double z) {
    return std::sqrt((radius + y) * (radius + y) + x * x + z * z) - radius;
}
