// The elevation query over a planet loaded by load_planet (dravost/planet_surfaces.h):
// the engine's own query, the one the exports and the contact step ask.
#pragma once
#include "dravost/elevation_result.h"
#include "dravost/engine_contract.h"
#include "dravost/planet_surfaces.h"

namespace dravost {

// The highest surface on the vertical line through (lat, lon), radians, for a
// vessel at altitude `alt` (metres above the radius): within windows only the
// patches whose window holds it count, over all altitudes every patch does.
elevation_result query_elevation(const planet_surfaces& loaded, query_mode mode, double alt, double lat, double lon);

}  // namespace dravost
