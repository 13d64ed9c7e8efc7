// The bounds of the surface being loaded, folded from its patches' boxes. A mesh's
// patches come with rough boxes (patches.h rough_box_of_corners), each bound known
// to within a margin; the surface's bounds must be exact (the query tests every
// location against them), yet only the few patches that may hold an extreme need
// their exact boxes. Those are kept aside per bound and settled when the file ends.
#pragma once
#include <cstdint>
#include <vector>

#include "load/surface_records.h"

namespace dravost {

struct surface_load;

// The patches that may hold one of the four latitude and longitude extremes.
struct bound_candidate {
    uint32_t patch;
    double nearest;  // the value its bound may take at its most extreme
};
struct surface_bounds_fold {
    // Per bound (least latitude, least longitude, greatest latitude, greatest
    // longitude; the greatest kept negated so that all four are least ones): no
    // patch folded so far has its bound surely beyond `reach`, and every patch whose
    // bound may lie at or inside it is a candidate, or folded exactly already.
    double reach[4] = {empty_bound, empty_bound, empty_bound, empty_bound};
    std::vector<bound_candidate> candidates[4];
};

// A patch whose exact box is known: folded at once.
void fold_exact_box(surface_load& load, const patch_box& box);
// A patch whose box is known to within `doubt` on each latitude and longitude bound
// (its altitudes exactly): it becomes a candidate for the bounds it may hold.
void fold_rough_box(surface_load& load, uint32_t patch, const patch_box& box, double doubt);
// The candidates' exact boxes folded: the surface's bounds are exact from here on.
void settle_bounds(surface_load& load);

}  // namespace dravost
