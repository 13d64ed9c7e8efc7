// The stand-in's physics: like the simulator it only knows each planet's sphere.
// A vessel falls under its planet's gravity until its lowest touchdown point
// (along the local vertical) reaches the mean sphere, then rests there; a vessel
// with a ground speed rolls along its heading.
#pragma once

namespace qvsim {

struct motion {
    double fall_speed = 0;  // downward speed, m/s
    double speed = 0;       // ground speed along the heading, m/s
    bool resting = false;
};

// Altitude of the vessel's origin at which its lowest touchdown point touches the
// sphere.
double rest_altitude(int vessel);
// One step of dt seconds for a vessel.
void move_vessel(int vessel, motion& m, double dt);

}  // namespace qvsim
