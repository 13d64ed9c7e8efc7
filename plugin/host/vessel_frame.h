// A vessel's frame in the global frame, from its place over a planet and its
// attitude: x to the right, y up, z forward. At zero pitch and bank y is the local
// vertical and z points along the heading (from north towards east); planets do
// not turn. Shared by the stand-in and the test host of the simulator build, so it
// uses nothing but the C library.
#pragma once
#include "simapi.h"

struct vesselframe {
    VECTOR3 origin;  // global position of the vessel
    VECTOR3 right, up, forward;
};

// centre: the planet's global position; radius: its mean radius; lon, lat, and the
// attitude angles in radians; alt above the mean radius.
vesselframe vessel_frame(const VECTOR3& centre, double radius, double lon, double lat, double alt, double heading,
                         double pitch, double bank);
// The heading the simulator reports for a vessel at lon, lat (radians) with this
// frame: its forward axis in the local horizon, atan2(east, north) in [0, 2 pi);
// when both of those components are at most 1e-4 (the vessel points straight up
// or down), its negative up axis in place of the forward one.
double frame_heading(const vesselframe& f, double lon, double lat);
VECTOR3 frame_to_global(const vesselframe& f, const VECTOR3& local);
VECTOR3 frame_to_local(const vesselframe& f, const VECTOR3& global);
