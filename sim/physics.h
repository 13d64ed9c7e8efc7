// The stand-in's physics, like the simulator's: a vessel falls under its planet's
// gravity until its lowest touchdown point reaches the ground, then rests there;
// each point is measured from the ground under that very point (the mean sphere
// on a planet without ground). A vessel with a ground speed rolls along its
// heading. Vessels keep their attitude: on a slope one rests on its uphill point.
#pragma once

namespace qvsim {

struct motion {
    double fall_speed = 0;  // downward speed, m/s
    double speed = 0;       // ground speed along the heading, m/s
    bool resting = false;
    bool scripted = false;  // its path set its pose in the last step
};

// Altitude of the vessel's origin above the mean sphere at which its lowest
// touchdown point, measured from the ground under it, touches the ground.
double rest_altitude(int vessel);
// One step of dt seconds for a vessel: it rolls along its heading, then falls or
// rests (settle).
void move_vessel(int vessel, motion& m, double dt);
// The vertical part of a step alone: the vessel falls towards its rest altitude,
// or rests there (and is put on it when it stood lower).
void settle(int vessel, motion& m, double dt);

}  // namespace qvsim
