// The per-vessel contact step, the body of maincall: the surface height under the
// vessel, clamped, moves its touchdown points; the plug-in learns whether they changed.
#pragma once
#include <cstdint>

#include "contact/vessels.h"
#include "dravost/records.h"
#include "query/full_elevation.h"

namespace dravost {

// Runs for a vessel whose planet and class are known, over the surfaces of the world
// given (never the vessel's own carried ones) and with its settings; res arrives with status unchanged, tests 0 and the
// current patch count, and leaves with status unchanged or new_points (the points
// then stored for the vessel or its class in `vessels`).
void contact_step(const elevation_world& world, vessel_tables& vessels, int32_t planet, int32_t cls,
                  const maincalltyp& in, mainrestyp& res);

}  // namespace dravost
