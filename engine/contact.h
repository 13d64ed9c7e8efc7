// The per-vessel contact step, the body of maincall.
#pragma once
#include <cstdint>

#include "records.h"

// Runs for a vessel whose planet and class are known; res arrives with status 1,
// tests 0 and the current patch count.
void contactstep(int32_t planet, int32_t cls, const maincalltyp& in, mainrestyp& res);
