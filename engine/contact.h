// The per-vessel contact step, the body of maincall: the surface height under the
// vessel, clamped, moves its touchdown points; the plug-in learns whether they changed.
#pragma once
#include <cstdint>

#include "records.h"

namespace dravost {

// Runs for a vessel whose planet and class are known; res arrives with status 1,
// tests 0 and the current patch count, and leaves with status 1 (nothing new) or
// 2 (new points, now stored for the vessel or its class).
void contact_step(int32_t planet, int32_t cls, const maincalltyp& in, mainrestyp& res);

}  // namespace dravost
