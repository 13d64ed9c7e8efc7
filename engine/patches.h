// Surface patches: placing a triangle from its surface frame on the planet, its
// altitude window and bounding box, and the patch table's open slot.
#pragma once
#include <cstdint>

#include "engine_state.h"

// The patch at the patch count, made room for when the table has none there yet:
// the slot that the next finished patch takes. Its contents are left as they are.
ptchtyp& patchslot();

// Places the triangle of patch `index` (corners in the surface frame) with the
// placement values in force and the radius of the planet being loaded, sets its
// window and box and folds the box into the surface being built. False, with the
// surface untouched, when a placed corner is not a finite number: such a patch must
// not be counted. The patch count is the caller's.
bool finishpatch(int32_t index);

// Finishes the patch at the patch count and counts it when it is finite.
void addpatch();
