// Surfaces carried by a vessel, in the running session: a carrier of a class that
// carries a deck (dravost\Vessels in the host's folder, from carrier_fixture/)
// stands on the Moon, a rider stands on the ground under the deck and a walker on
// the ground beside it. The rider must come to rest on the deck, the others on the
// ground; in the host playing today's simulator the rider's ground lies lower than
// the carrier's, so the deck stands where it should only when the engine has the
// simulator's ground, which the plug-in hands it.
#pragma once
#include "simapi.h"

// Adds the three vessels to the session, runs frames from first_frame on and checks
// where each rests; answers the next frame number.
int check_carrier_session(HMODULE plugin, int first_frame);
