// Carriers from step to step (see carriers.h).
#include "carried/carriers.h"

#include <algorithm>

#include "carried/carrier_pose.h"

namespace dravost {

namespace {

// More carriers outside the index than this, or than an eighth of all, and it is
// made afresh: a query looks at every loose one.
constexpr size_t most_loose = 32;
bool too_many_loose(const carried_tables& carried) {
    return carried.loose.size() > most_loose && carried.loose.size() > carried.poses.size() / 8;
}

// A carrier's band in the index: its reach, and as much again for moving in place.
void file_band(carrier_pose& p) {
    const double margin = 2 * p.reach_lat + 1e-9;
    p.band_lo = p.lat - margin;
    p.band_hi = p.lat + margin;
}

// The index no longer knows where the poses are (one was taken out, and the others
// moved up): it is made afresh.
void remove_pose(carried_tables& carried, vhandletyp handle) {
    auto it = carried.pose_of.find(handle);
    if (it == carried.pose_of.end()) return;
    const uint32_t at = it->second;
    carried.pose_of.erase(it);
    if (at + 1 != carried.poses.size()) {
        carried.poses[at] = carried.poses.back();
        carried.pose_of[carried.poses[at].handle] = at;
    }
    carried.poses.pop_back();
    index_poses(carried);
}

// A pose placed anew or moved: it stays filed where its band still holds its
// reach; otherwise it waits among the loose ones until the index is made afresh.
void refile(carried_tables& carried, uint32_t at, bool was_indexed, double lo, double hi) {
    carrier_pose& p = carried.poses[at];
    if (was_indexed && p.lat - p.reach_lat >= lo && p.lat + p.reach_lat <= hi) {
        p.indexed = true;
        p.band_lo = lo;
        p.band_hi = hi;
        return;
    }
    p.indexed = false;
    if (was_indexed || std::find(carried.loose.begin(), carried.loose.end(), at) == carried.loose.end())
        carried.loose.push_back(at);
    if (too_many_loose(carried)) index_poses(carried);
}

// The present step begins: poses and memories of vessels not described in the step
// before go.
void begin_step(carried_tables& carried) {
    ++carried.step;
    // The old poses go (the moved-up ones keep their handles' entries), then the
    // index is made afresh for the poses of the step before.
    for (size_t i = carried.poses.size(); i-- > 0;) {
        if (pose_is_current(carried, carried.poses[i])) continue;
        carried.pose_of.erase(carried.poses[i].handle);
        if (i + 1 != carried.poses.size()) {
            carried.poses[i] = carried.poses.back();
            carried.pose_of[carried.poses[i].handle] = static_cast<uint32_t>(i);
        }
        carried.poses.pop_back();
    }
    index_poses(carried);
    for (auto it = carried.last_step.begin(); it != carried.last_step.end();)
        it = it->second + 1 < carried.step ? carried.last_step.erase(it) : std::next(it);
}

}  // namespace

void note_described(carried_tables& carried, vhandletyp handle) {
    auto [it, added] = carried.last_step.try_emplace(handle, carried.step);
    if (added) return;
    if (it->second == carried.step) {
        begin_step(carried);
        carried.last_step[handle] = carried.step;  // begin_step may have moved the map's elements
        return;
    }
    it->second = carried.step;
}

void place_carrier(carried_tables& carried, const maincalltyp& in, int32_t planet, double radius,
                   int32_t class_index, double ground) {
    if (class_index < 0) {
        remove_pose(carried, in.vhandle);
        return;
    }
    const carried_class& cls = carried.classes[static_cast<size_t>(class_index)];
    carrier_pose pose;
    pose.handle = in.vhandle;
    pose.carried_class = class_index;
    pose.planet = planet;
    pose.step = carried.step;
    if (cls.index.triangles == 0 ||
        !make_carrier_pose(in.lon, in.lat, in.alt + ground, in.pcentre, in.heading, radius, cls.index.reach, pose)) {
        remove_pose(carried, in.vhandle);
        return;
    }
    auto it = carried.pose_of.find(in.vhandle);
    if (it != carried.pose_of.end()) {
        carrier_pose& old = carried.poses[it->second];
        const bool was_indexed = old.indexed;
        const double lo = old.band_lo, hi = old.band_hi;
        old = pose;
        refile(carried, it->second, was_indexed, lo, hi);
        return;
    }
    const auto at = static_cast<uint32_t>(carried.poses.size());
    carried.pose_of.emplace(in.vhandle, at);
    carried.poses.push_back(pose);
    refile(carried, at, false, 0, 0);
}

void index_poses(carried_tables& carried) {
    carried.by_latitude.clear();
    carried.loose.clear();
    carried.widest_band = 0;
    for (size_t i = 0; i < carried.poses.size(); ++i) {
        carrier_pose& p = carried.poses[i];
        file_band(p);
        p.indexed = true;
        carried.by_latitude.push_back(latitude_entry{p.band_lo, p.band_hi, static_cast<uint32_t>(i)});
        carried.widest_band = max2(carried.widest_band, p.band_hi - p.band_lo);
    }
    std::sort(carried.by_latitude.begin(), carried.by_latitude.end(),
              [](const latitude_entry& a, const latitude_entry& b) { return a.lo < b.lo; });
}

}  // namespace dravost
