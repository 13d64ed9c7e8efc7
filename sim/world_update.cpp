// Building a scenario's world and updating it step by step (see world_update.h).
#include "world_update.h"

#include "path.h"
#include "world.h"

namespace qvsim {

namespace {

// Puts a vessel on its path's pose; the physics' vertical step where the path
// gives no altitude.
void put_on_path(int vessel, const path_pose& p, motion& m, double dt) {
    qvhost::vessel_record& v = *qvhost::vessel_at(vessel);
    v.lon = p.lon;
    v.lat = p.lat;
    v.heading = p.heading;
    v.pitch = p.pitch;
    v.bank = p.bank;
    m.scripted = true;
    if (!p.has_alt) {
        settle(vessel, m, dt);
        return;
    }
    v.alt = p.alt;
    m.fall_speed = 0;
    m.resting = v.alt <= rest_altitude(vessel);
}

}  // namespace

void build_world(const scenario& s, std::vector<motion>& motions) {
    qvhost::reset_world();
    motions.clear();
    for (const qvhost::planet_record& p : s.planets) qvhost::add_planet(p);
    for (const qvhost::ground_shape& g : s.ground) qvhost::add_ground(g);
    qvhost::set_ground_functions(s.ground_functions);
    for (const scenario_vessel& sv : s.vessels) {
        int i = qvhost::add_vessel(sv.vessel);
        if (!s.focus.empty() && s.focus == sv.vessel.name) qvhost::set_focus(i);
        motion m;
        m.speed = speed_at(sv, 0);
        path_pose p;
        if (pose_on_path(sv.path, 0, p)) {
            // Placed as the world starts: no time passes, so nothing falls yet.
            put_on_path(i, p, m, 0);
        }
        m.resting = qvhost::vessel_at(i)->alt <= rest_altitude(i);
        motions.push_back(m);
    }
    qvhost::set_camera_distance(s.camera);
}

void update_world(const scenario& s, int step, double dt, std::vector<motion>& motions) {
    for (size_t k = 0; k < s.vessels.size(); ++k) {
        const int i = static_cast<int>(k);
        motion& m = motions[k];
        m.speed = speed_at(s.vessels[k], step);
        path_pose p;
        m.scripted = false;
        if (pose_on_path(s.vessels[k].path, step, p))
            put_on_path(i, p, m, dt);
        else
            move_vessel(i, m, dt);
    }
}

}  // namespace qvsim
