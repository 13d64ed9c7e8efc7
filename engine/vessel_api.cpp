// The vessel query interface (see vessel_api.h). Each export runs at the edge of
// export_edge.h: 64-bit x87 precision for the call, no exception leaving it.
#include "vessel_api.h"

#include <string>

#include "elevation.h"
#include "engine_state.h"
#include "export_edge.h"
#include "vessels.h"

using namespace dravost;

namespace {

// The registration a handle names, or nullptr.
registered_vessel* registered(uint32_t handle) {
    int32_t i = find_vessel(handle);
    return i < 0 ? nullptr : &eng.registered[static_cast<size_t>(i)];
}

double height_above_terrain(uint32_t handle) {
    const registered_vessel* v = registered(handle);
    if (!v || !v->collide || !v->tested) return no_answer;
    return v->atl;
}

// The altitude-bounded elevation on the planet of the vessel's last contact step.
double elevation_near_vessel(uint32_t handle, double alt, double lat, double lon) {
    const registered_vessel* v = registered(handle);
    if (!v || !v->collide || !v->tested) return no_answer;
    if (v->planet < 0 || static_cast<size_t>(v->planet) >= eng.planets.size()) return no_answer;
    return elevation(v->planet, 0, lon, lat, alt).height;
}

// The elevation on a planet named by the caller, in the given query mode.
double elevation_on_planet(const char* name, int32_t mode, double alt, double lat, double lon) {
    if (!engine_ready() || !name) return no_answer;
    int32_t planet = find_planet(std::string_view(name));
    if (planet < 0) return no_answer;
    return elevation(planet, mode, lon, lat, alt).height;
}

int32_t set_collide(uint32_t handle, bool on) {
    int32_t i = find_vessel(handle);
    if (i >= 0) eng.registered[static_cast<size_t>(i)].collide = on;
    return i;
}

}  // namespace

DRAVOST_API int32_t DRAVOST_CALL VSRegVessel(uint32_t handle) {
    return at_edge(-1, [&] {
        return engine_ready() ? register_vessel(handle) : -1;
    });
}

DRAVOST_API int32_t DRAVOST_CALL VSSetTouchdownPoints(uint32_t handle, v3typ p1, v3typ p2, v3typ p3,
                                                      double cogelev) {
    return at_edge(-1, [&] {
        int32_t i = find_vessel(handle);
        if (i < 0) return -1;
        const vec3 td[3] = {vfrom3(p1), vfrom3(p2), vfrom3(p3)};
        set_touchdown_points(i, td, cogelev);
        return i;
    });
}

DRAVOST_API double DRAVOST_CALL VSGetATL(uint32_t handle) {
    return at_edge(no_answer, [&] {
        return height_above_terrain(handle);
    });
}

DRAVOST_API double DRAVOST_CALL VSGetElvLoc(uint32_t handle, double alt, double lat, double lon) {
    return at_edge(no_answer, [&] {
        return elevation_near_vessel(handle, alt, lat, lon);
    });
}

DRAVOST_API double DRAVOST_CALL VSGetAbsElvLoc(const char* planet, double alt, double lat, double lon) {
    return at_edge(no_answer, [&] {
        return elevation_on_planet(planet, 0, alt, lat, lon);
    });
}

DRAVOST_API double DRAVOST_CALL VSGetAbsMaxElvLoc(const char* planet, double lat, double lon) {
    return at_edge(no_answer, [&] {
        return elevation_on_planet(planet, 1, 0, lat, lon);
    });
}

DRAVOST_API int32_t DRAVOST_CALL VSDisableCollisions(uint32_t handle) {
    return at_edge(-1, [&] {
        return set_collide(handle, false);
    });
}

DRAVOST_API int32_t DRAVOST_CALL VSEnableCollisions(uint32_t handle) {
    return at_edge(-1, [&] {
        return set_collide(handle, true);
    });
}
