// The surface catalogue (see catalogue.h).
#include "catalogue.h"

#include "engine_state.h"

// Not built yet: a planet gets its record and no surfaces.
void loadsurfaces(int32_t /*planet*/) {}
