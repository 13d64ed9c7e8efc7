// The per-vessel contact step (see contact.h).
#include "contact.h"

#include "engine_state.h"

// Not built yet: known vessels answer status 1 with nothing computed.
void contactstep(int32_t /*planet*/, int32_t /*cls*/, const maincalltyp& /*in*/, mainrestyp& /*res*/) {}
