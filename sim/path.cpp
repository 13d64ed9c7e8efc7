// Scripted paths and speed changes (see path.h).
#include "path.h"

#include <cmath>

namespace qvsim {

namespace {

constexpr double degree = 3.14159265358979323846 / 180;

// An angle in degrees brought into [0, 360).
double full_turn(double a) {
    a = std::fmod(a, 360);
    return a < 0 ? a + 360 : a;
}

// The turn from heading a to heading b the short way round, in (-180, 180].
double short_turn(double a, double b) {
    double d = full_turn(b - a);
    return d > 180 ? d - 360 : d;
}

path_pose pose_of(const path_key& k) {
    path_pose p;
    p.lon = k.lon * degree;
    p.lat = k.lat * degree;
    p.has_alt = k.has_alt;
    p.alt = k.alt;
    p.heading = full_turn(k.heading) * degree;
    p.pitch = k.pitch * degree;
    p.bank = k.bank * degree;
    return p;
}

double between(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

bool pose_on_path(const std::vector<path_key>& path, int step, path_pose& out) {
    if (path.empty() || step < path.front().step || step > path.back().step) return false;
    size_t i = 0;
    while (path[i].step < step) ++i;  // the first keyframe at or after the step
    if (path[i].step == step) {
        out = pose_of(path[i]);
        return true;
    }
    const path_key& a = path[i - 1];
    const path_key& b = path[i];
    const double t = static_cast<double>(step - a.step) / (b.step - a.step);
    path_key k;
    k.lon = between(a.lon, b.lon, t);
    k.lat = between(a.lat, b.lat, t);
    k.has_alt = a.has_alt && b.has_alt;
    k.alt = k.has_alt ? between(a.alt, b.alt, t) : 0;
    k.heading = a.heading + short_turn(a.heading, b.heading) * t;
    k.pitch = between(a.pitch, b.pitch, t);
    k.bank = between(a.bank, b.bank, t);
    out = pose_of(k);
    return true;
}

double speed_at(const scenario_vessel& v, int step) {
    double speed = v.speed;
    for (const speed_change& c : v.speeds)
        if (c.step <= step) speed = c.speed;
    return speed;
}

}  // namespace qvsim
