// The mean radii of the simulator's default solar system, so that a planet can be
// checked by its name alone.
#pragma once
#include <string>

namespace qvcheck {

// The mean radius in metres of a body of the default solar system, by the name the
// simulator gives it (exact, case-sensitive, as the engine compares names); false
// for any other name.
bool known_radius(const std::string& planet, double& radius);

}  // namespace qvcheck
