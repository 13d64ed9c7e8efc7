// The case only a 64-bit simulator has: two vessels whose handles are equal in
// their low 32 bits. Another add-on registers one of them with the engine and
// switches its collisions off; the other must still get its points, and each
// handle's height above terrain must be its own vessel's.
#pragma once
#include "simapi.h"

// Adds the two vessels to the running session, runs frames from first_frame on and
// checks what each got; answers the next frame number.
int check_twin_handles(HMODULE plugin, int first_frame);
