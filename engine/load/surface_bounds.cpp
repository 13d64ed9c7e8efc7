// The bounds of the surface being loaded (see surface_bounds.h).
#include "load/surface_bounds.h"

#include "load/patches.h"
#include "load/surface_load.h"

namespace dravost {

namespace {

// A bound's candidates are pruned once there are this many, and settled at once
// when most of them stay (a surface whose patches all reach one latitude).
constexpr size_t candidates_pruned_at = 64;
constexpr size_t candidates_kept = 32;

// The four latitude and longitude bounds as least ones.
void least_bounds(const patch_box& box, double out[4]) {
    out[0] = box.minlat;
    out[1] = box.minlon;
    out[2] = -box.maxlat;
    out[3] = -box.maxlon;
}

// The box's altitudes, which rough and exact boxes share.
void fold_altitudes(surface_record& s, const patch_box& p) {
    s.minalt = min2(s.minalt, p.minalt);
    s.maxalt = max2(s.maxalt, p.maxalt);
    s.alt_floor = max2(s.alt_floor, p.minalt);
    s.alt_ceiling = min2(s.alt_ceiling, p.maxalt);
}

void fold_box(surface_record& s, const patch_box& p) {
    s.minlat = min2(s.minlat, p.minlat);
    s.minlon = min2(s.minlon, p.minlon);
    s.maxlat = max2(s.maxlat, p.maxlat);
    s.maxlon = max2(s.maxlon, p.maxlon);
    fold_altitudes(s, p);
}

// Drops the candidates whose bound surely lies beyond `reach`.
void prune(std::vector<bound_candidate>& candidates, double reach) {
    size_t kept = 0;
    for (const bound_candidate& c : candidates)
        if (!(c.nearest > reach)) candidates[kept++] = c;
    candidates.resize(kept);
}

// Every candidate of one bound folded with its exact box.
void settle_side(surface_load& load, std::vector<bound_candidate>& candidates) {
    const patch_table& table = *load.patches;
    for (const bound_candidate& c : candidates) fold_box(load.surface, box_of_patch(table[c.patch], load.radius));
    candidates.clear();
}

}  // namespace

void fold_exact_box(surface_load& load, const patch_box& box) {
    fold_box(load.surface, box);
    double least[4];
    least_bounds(box, least);
    for (int k = 0; k < 4; ++k) load.bounds.reach[k] = min2(load.bounds.reach[k], least[k]);
}

void fold_rough_box(surface_load& load, uint32_t patch, const patch_box& box, double doubt) {
    fold_altitudes(load.surface, box);
    double least[4];
    least_bounds(box, least);
    surface_bounds_fold& f = load.bounds;
    for (int k = 0; k < 4; ++k) {
        const double nearest = least[k] - doubt;
        if (nearest > f.reach[k]) continue;  // another patch surely reaches further
        f.reach[k] = min2(f.reach[k], least[k] + doubt);
        std::vector<bound_candidate>& candidates = f.candidates[k];
        candidates.push_back(bound_candidate{patch, nearest});
        if (candidates.size() < candidates_pruned_at) continue;
        prune(candidates, f.reach[k]);
        if (candidates.size() > candidates_kept) settle_side(load, candidates);
    }
}

void settle_bounds(surface_load& load) {
    for (int k = 0; k < 4; ++k) {
        prune(load.bounds.candidates[k], load.bounds.reach[k]);
        settle_side(load, load.bounds.candidates[k]);
    }
}

}  // namespace dravost
