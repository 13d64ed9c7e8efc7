// The elevation query over the surfaces vessels carry: the highest carried triangle
// on the vertical line through a location, on one planet, leaving out the surfaces
// of one vessel (the one asking, which never stands on its own).
#pragma once
#include <cstdint>

#include "carried/carried_tables.h"
#include "dravost/elevation_result.h"
#include "dravost/engine_contract.h"
#include "text/settings.h"

namespace dravost {

// The line is the one a query of fixed surfaces makes (from the settings' ray
// start above the location within windows, from twice the radius over all
// altitudes), for a vessel `above_sphere` metres above the mean sphere. Within
// windows a carried triangle counts when the vessel's height above the carrier's
// origin lies in its window. The height answered is above the mean sphere and not
// rounded; `self` (when not null) names the vessel whose surfaces are left out.
elevation_result carried_elevation(const carried_tables& carried, const engine_settings& settings, int32_t planet,
                                   double radius, query_mode mode, double above_sphere, double lat, double lon,
                                   const vhandletyp* self);

}  // namespace dravost
