// Carriers from step to step (see carriers.h).
#include "carried/carriers.h"

#include "carried/carrier_pose.h"

namespace dravost {

namespace {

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
}

// The present step begins: poses and memories of vessels not described in the step
// before go.
void begin_step(carried_tables& carried) {
    ++carried.step;
    for (size_t i = carried.poses.size(); i-- > 0;)
        if (!pose_is_current(carried, carried.poses[i])) remove_pose(carried, carried.poses[i].handle);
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
        carried.poses[it->second] = pose;
        return;
    }
    carried.pose_of.emplace(in.vhandle, static_cast<uint32_t>(carried.poses.size()));
    carried.poses.push_back(pose);
}

bool carriers_on(const carried_tables& carried, int32_t planet) {
    for (const carrier_pose& p : carried.poses)
        if (p.planet == planet && pose_is_current(carried, p)) return true;
    return false;
}

}  // namespace dravost
