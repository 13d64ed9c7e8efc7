// What the hostile-input tables share: loading planet "H" (radius 1000 km) from the
// files a case wrote, through setfor as the plug-in loads it, with the memory the load
// held at its peak; and the check that every export answers a number around it.
#pragma once
#include <cstddef>
#include <string>

// The engine freshly loaded (nothing held from earlier cases), initialised, then
// planet "H" and class "C" described through setfor. Answers the bytes the load held
// at its peak.
size_t load_hostile_planet();

// Every export answers a finite number for vessels of class "C" on "H" at a spread of
// places and altitudes; the failure message names the case.
void expect_finite_answers(const std::string& what);

// The elevation the exports answer at latitude and longitude 0 for an altitude.
double elevation_at_base(double alt);
