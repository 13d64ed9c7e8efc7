// Carrier poses (see carrier_pose.h).
#include "carried/carrier_pose.h"

#include <cmath>

#include "math/sine_cosine.h"

namespace dravost {

namespace {

constexpr double pi = 3.14159265358979323846;

// The simulator takes the vessel's negative y axis in place of its forward axis for
// the heading when both horizontal components of the forward axis are at most this.
constexpr double vertical_limit = 1e-4;

bool finite(const v3typ& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The vessel's horizontal axis that the heading measures: its forward axis less its
// vertical part, or its negative y axis where the forward axis points (nearly)
// straight up or down. `up` is the local vertical in the vessel's frame.
vec3 heading_axis(const vec3& up, double sin_h, double cos_h) {
    const vec3 forward = mkvec(0, 0, 1);
    const vec3 level = vsub(forward, vscale(up, up.z));
    const double length = vlen(level);
    // The forward axis's components toward east and north, were the heading its own.
    if (!(std::fabs(length * sin_h) <= vertical_limit && std::fabs(length * cos_h) <= vertical_limit)) return level;
    return vsub(mkvec(0, -1, 0), vscale(up, -up.y));
}

}  // namespace

bool make_carrier_pose(double lon, double lat, double above_sphere, const v3typ& pcentre, double heading,
                       double radius, double reach, carrier_pose& pose) {
    if (!std::isfinite(lon) || !std::isfinite(lat) || !std::isfinite(above_sphere) || !std::isfinite(heading) ||
        !finite(pcentre) || !std::isfinite(radius) || !std::isfinite(reach))
        return false;
    const double distance = radius + above_sphere;
    if (!(distance > 0) || !std::isfinite(distance)) return false;
    const vec3 toward_centre = vfrom3(pcentre);
    const double centre_distance = vlen(toward_centre);
    if (!(centre_distance > 0) || !std::isfinite(centre_distance)) return false;

    // The local horizon in the vessel's frame: up, then east and north from the
    // heading, turned about up from the axis the heading measures.
    const vec3 up = vscale(toward_centre, -1 / centre_distance);
    const double sin_h = std::sin(heading), cos_h = std::cos(heading);
    const vec3 level = vnorm(heading_axis(up, sin_h, cos_h));
    if (!(vlen(level) > 0.5)) return false;
    const vec3 across = vcross(up, level);
    const vec3 east = vadd(vscale(level, sin_h), vscale(across, cos_h));
    const vec3 north = vsub(vscale(level, cos_h), vscale(across, sin_h));

    // The same three directions on the planet at the vessel's place.
    double slat, clat, slon, clon;
    sine_cosine(lat, slat, clat);
    sine_cosine(lon, slon, clon);
    const vec3 planet_up = mkvec(clat * clon, clat * slon, slat);
    const vec3 planet_east = mkvec(-slon, clon, 0);
    const vec3 planet_north = mkvec(-slat * clon, -slat * slon, clat);
    // Each axis of the vessel: its east, up and north parts on the planet.
    auto axis = [&](double e, double u, double n) {
        return vadd(vadd(vscale(planet_east, e), vscale(planet_up, u)), vscale(planet_north, n));
    };

    carrier_pose p = pose;
    p.right = axis(east.x, up.x, north.x);
    p.up = axis(east.y, up.y, north.y);
    p.forward = axis(east.z, up.z, north.z);
    p.origin = vscale(planet_up, distance);
    p.centre = mkvec(-vdot(p.origin, p.right), -vdot(p.origin, p.up), -vdot(p.origin, p.forward));
    p.altitude = above_sphere;
    p.lat = lat;
    p.lon = lon;
    // Seen from the centre, the triangles lie within this angle of the origin (with
    // a margin for rounding); beyond a pole, at every longitude.
    const double slack = 1e-9;
    if (reach >= distance) {
        p.reach_lat = pi;
        p.reach_lon = -1;
    } else {
        const double angle = std::asin(reach / distance) * (1 + slack) + slack;
        p.reach_lat = angle;
        if (std::fabs(lat) + angle >= pi / 2 - slack) {
            p.reach_lon = -1;
        } else {
            const double s = std::sin(angle) / std::cos(std::fabs(lat) + 0.0);
            p.reach_lon = s >= 1 ? -1 : std::asin(s) * (1 + slack) + slack;
        }
    }
    pose = p;
    return true;
}

bool carrier_may_be_under(const carrier_pose& pose, double lat, double lon) {
    if (!(std::fabs(lat - pose.lat) <= pose.reach_lat)) return false;
    if (pose.reach_lon < 0) return true;
    double dlon = std::fabs(lon - pose.lon);
    if (dlon > pi) {  // the other way round is shorter (and a longitude may lie beyond a turn)
        dlon = std::fmod(dlon, 2 * pi);
        if (dlon > pi) dlon = 2 * pi - dlon;
    }
    return dlon <= pose.reach_lon;
}

}  // namespace dravost
