// The vessel query interface (see vessel_api.h), on the library's engine state.
// Each export runs at the edge of export_edge.h: 64-bit x87 precision for the call,
// no exception leaving it.
#include "vessel_api.h"

#include <string>

#include "engine_state.h"
#include "export_edge.h"
#include "query/full_elevation.h"

using namespace dravost;

namespace {

// The registration a handle names: the last one made for it; none while the engine
// is not initialised.
int32_t find_registered(vhandletyp handle) { return engine_ready(eng) ? find_vessel(eng.vessels, handle) : -1; }

registered_vessel* registered(vhandletyp handle) {
    int32_t i = find_registered(handle);
    return i < 0 ? nullptr : &eng.vessels.registered[static_cast<size_t>(i)];
}

double height_above_terrain(vhandletyp handle) {
    const registered_vessel* v = registered(handle);
    if (!v || !v->collide || !v->tested) return no_answer;
    return v->atl;
}

// The elevation within windows on the planet of the vessel's last contact step.
double elevation_near_vessel(vhandletyp handle, double alt, double lat, double lon) {
    const registered_vessel* v = registered(handle);
    if (!v || !v->collide || !v->tested) return no_answer;
    if (v->planet < 0 || static_cast<size_t>(v->planet) >= eng.tables.planets.size()) return no_answer;
    return full_elevation(world_of(eng), v->planet, query_mode::within_window, alt, lat, lon, &handle).height;
}

// The elevation on a planet named by the caller, in the given query mode.
double elevation_on_planet(const char* name, query_mode mode, double alt, double lat, double lon) {
    if (!engine_ready(eng) || !name) return no_answer;
    int32_t planet = find_planet(eng.tables, std::string_view(name));
    if (planet < 0) return no_answer;
    return full_elevation(world_of(eng), planet, mode, alt, lat, lon).height;
}

int32_t set_collide(vhandletyp handle, bool on) {
    int32_t i = find_registered(handle);
    if (i >= 0) eng.vessels.registered[static_cast<size_t>(i)].collide = on;
    return i;
}

}  // namespace

DRAVOST_API int32_t DRAVOST_CALL VSRegVessel(vhandletyp handle) {
    return at_edge(-1, [&] {
        return engine_ready(eng) ? register_vessel(eng.vessels, eng.settings.acceps, handle) : -1;
    });
}

DRAVOST_API int32_t DRAVOST_CALL VSSetTouchdownPoints(vhandletyp handle, v3typ p1, v3typ p2, v3typ p3,
                                                      double cogelev) {
    return at_edge(-1, [&] {
        int32_t i = find_registered(handle);
        if (i < 0) return -1;
        const vec3 td[3] = {vfrom3(p1), vfrom3(p2), vfrom3(p3)};
        set_touchdown_points(eng.vessels, eng.settings.acceps, i, td, cogelev);
        return i;
    });
}

DRAVOST_API double DRAVOST_CALL VSGetATL(vhandletyp handle) {
    return at_edge(no_answer, [&] {
        return height_above_terrain(handle);
    });
}

DRAVOST_API double DRAVOST_CALL VSGetElvLoc(vhandletyp handle, double alt, double lat, double lon) {
    return at_edge(no_answer, [&] {
        return elevation_near_vessel(handle, alt, lat, lon);
    });
}

DRAVOST_API double DRAVOST_CALL VSGetAbsElvLoc(const char* planet, double alt, double lat, double lon) {
    return at_edge(no_answer, [&] {
        return elevation_on_planet(planet, query_mode::within_window, alt, lat, lon);
    });
}

DRAVOST_API double DRAVOST_CALL VSGetAbsMaxElvLoc(const char* planet, double lat, double lon) {
    return at_edge(no_answer, [&] {
        return elevation_on_planet(planet, query_mode::all_altitudes, 0, lat, lon);
    });
}

DRAVOST_API int32_t DRAVOST_CALL VSDisableCollisions(vhandletyp handle) {
    return at_edge(-1, [&] {
        return set_collide(handle, false);
    });
}

DRAVOST_API int32_t DRAVOST_CALL VSEnableCollisions(vhandletyp handle) {
    return at_edge(-1, [&] {
        return set_collide(handle, true);
    });
}

DRAVOST_API void DRAVOST_CALL VSSetGround(ground_elevation_fn ground) {
    at_edge([&] { eng.ground = ground; });
}
