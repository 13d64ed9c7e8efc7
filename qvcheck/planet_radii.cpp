// Mean radii (see planet_radii.h), in metres.
#include "planet_radii.h"

namespace qvcheck {

namespace {

struct body_radius {
    const char* name;
    double radius;
};

// The names are matched exactly, in this order, so "earth" or "EARTH" finds nothing.
constexpr body_radius bodies[] = {
    {"Sun", 696000e3},     {"Mercury", 2439.7e3}, {"Venus", 6051.8e3},  {"Earth", 6371.01e3},
    {"Moon", 1737.4e3},    {"Mars", 3389.5e3},    {"Phobos", 11.1e3},   {"Deimos", 6.2e3},
    {"Jupiter", 69911e3},  {"Io", 1821.6e3},      {"Europa", 1560.8e3}, {"Ganymede", 2634.1e3},
    {"Callisto", 2410.3e3}, {"Saturn", 58232e3},  {"Titan", 2574.7e3},  {"Uranus", 25362e3},
    {"Neptune", 24622e3},  {"Pluto", 1188.3e3},
};

}  // namespace

// The radius is written only on a match. On false, the caller's value stays as it was.
bool known_radius(const std::string& planet, double& radius) {
    for (const body_radius& b : bodies)
        if (planet == b.name) {
            radius = b.radius;
            return true;
        }
    return false;
}

}  // namespace qvcheck
