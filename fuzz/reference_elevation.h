// The elevation query as the plain walk over an engine's tables, written apart from
// the engine's own code: the fuzz targets check the engine's answer and its test
// count against it, so that a faster search must agree with the straightforward one.
#pragma once
#include <cstdint>

#include "query/elevation.h"

// Every surface of the planet whose bounds hold the location (altitude in mode 0
// only), every patch of it inside its altitude window (mode 0) and, with checklimit,
// inside its box; the highest crossing on this side of the centre, rounded to acceps.
// The mode is an integer so that a mode that is neither can be asked too.
dravost::elevation_result reference_elevation(const dravost::surface_tables& tables,
                                              const dravost::engine_settings& settings, int32_t planet, int32_t mode,
                                              double alt, double lat, double lon);
