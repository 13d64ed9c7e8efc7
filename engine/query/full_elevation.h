// The elevation a vessel meets: the planet's own surfaces and those vessels carry,
// each standing where the simulator draws it. Heights answered and altitudes given
// stand above the ground under the location (the plug-in tells the engine each
// vessel's altitude above the ground), so surfaces that do not follow that ground
// (carried ones, and planet surfaces kept on the mean sphere) are asked at the
// altitude above the mean sphere and brought back by the ground's elevation there.
#pragma once
#include <cstdint>

#include "carried/carried_tables.h"
#include "dravost/elevation_result.h"
#include "dravost/engine_contract.h"
#include "query/surface_tables.h"
#include "text/settings.h"

namespace dravost {

// What the query reads: the tables, the settings, and the ground's elevation (the
// simulator's, handed over by the plug-in; none: the mean sphere everywhere).
struct elevation_world {
    const surface_tables& tables;
    const carried_tables& carried;
    const engine_settings& settings;
    ground_elevation_fn ground = nullptr;
};

// The ground's elevation above the planet's mean sphere at a place, as the world's
// ground function answers it; 0 without one, or for an answer that is not a number.
double ground_under(const elevation_world& world, int32_t planet, double lat, double lon);

// The highest surface on the vertical line through (lat, lon) of the planet for a
// vessel at `alt` above the ground, leaving out the surfaces of the vessel `self`
// names (none: every carrier counts). With no carrier about and no surface on the
// mean sphere it is exactly `elevation`. Of two crossings at one height, the fixed
// surface's is told.
elevation_result full_elevation(const elevation_world& world, int32_t planet, query_mode mode, double alt,
                                double lat, double lon, const vhandletyp* self = nullptr);

}  // namespace dravost
