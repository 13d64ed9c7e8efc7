// Carriers from step to step: the engine sees a step begin when a vessel is
// described a second time, places each carrier from its own maincall record, and
// keeps a pose for one step more at most, so that a vessel listed before its
// carrier stands on where the carrier was a step ago, and a carrier that is gone
// (deleted, or of another class now) takes its surfaces with it within a step.
#pragma once
#include <algorithm>

#include "carried/carried_tables.h"
#include "dravost/engine_contract.h"

namespace dravost {

// A vessel is described (maincall): a step begins when it was described in this one
// already; poses older than the step before go.
void note_described(carried_tables& carried, vhandletyp handle);

// The vessel's pose in this step, when its class carries surfaces (class_index
// >= 0) and its record places it; otherwise whatever pose it had goes.
// `ground` is the ground's elevation above the mean sphere under it.
void place_carrier(carried_tables& carried, const maincalltyp& in, int32_t planet, double radius,
                   int32_t class_index, double ground);

// Whether a pose counts in the present step: placed in it or in the one before.
inline bool pose_is_current(const carried_tables& carried, const carrier_pose& pose) {
    return pose.step + 1 >= carried.step;
}

// Files every pose in the latitude index afresh.
void index_poses(carried_tables& carried);

// Calls visit(pose) for every current pose whose band may hold the latitude: through
// the index, or all of them when the index does not cover the poses (tables made by
// hand).
template <class Visit> void for_each_pose_near(const carried_tables& carried, double lat, Visit&& visit) {
    if (carried.by_latitude.size() + carried.loose.size() < carried.poses.size()) {
        for (const carrier_pose& p : carried.poses)
            if (pose_is_current(carried, p)) visit(p);
        return;
    }
    const auto& index = carried.by_latitude;
    // Bands whose low end lies within the widest band's width below the latitude.
    auto it = std::lower_bound(index.begin(), index.end(), lat - carried.widest_band,
                               [](const latitude_entry& e, double v) { return e.lo < v; });
    for (; it != index.end() && it->lo <= lat; ++it) {
        if (!(it->hi >= lat)) continue;
        const carrier_pose& p = carried.poses[it->pose];
        if (p.indexed && pose_is_current(carried, p)) visit(p);
    }
    for (uint32_t i : carried.loose)
        if (pose_is_current(carried, carried.poses[i])) visit(carried.poses[i]);
}

}  // namespace dravost
