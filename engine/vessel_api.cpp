// The vessel query interface (see vessel_api.h). Each export runs at the edge of
// export_edge.h: 64-bit x87 precision for the call, no exception leaving it.
#include "vessel_api.h"

#include <string>

#include "elevation.h"
#include "engine_state.h"
#include "export_edge.h"
#include "vessels.h"

namespace {

// The registration a handle names, or nullptr.
rvstyp* registered(uint32_t handle) {
    int32_t i = findvessel(handle);
    return i < 0 ? nullptr : &eng.vessels[static_cast<size_t>(i)];
}

double heightaboveterrain(uint32_t handle) {
    const rvstyp* v = registered(handle);
    if (!v || !v->collide || !v->tested) return no_answer;
    return v->atl;
}

// The altitude-bounded elevation on the planet of the vessel's last contact step.
double elevationnearvessel(uint32_t handle, double alt, double lat, double lon) {
    const rvstyp* v = registered(handle);
    if (!v || !v->collide || !v->tested) return no_answer;
    if (v->planet < 0 || static_cast<size_t>(v->planet) >= eng.planets.size()) return no_answer;
    return elevation(v->planet, 0, lon, lat, alt);
}

// The elevation on a planet named by the caller, in the given query mode.
double elevationonplanet(const char* name, int32_t mode, double alt, double lat, double lon) {
    if (!engineready() || !name) return no_answer;
    int32_t planet = findplanet(std::string(name));
    if (planet < 0) return no_answer;
    return elevation(planet, mode, lon, lat, alt);
}

int32_t setcollide(uint32_t handle, bool on) {
    int32_t i = findvessel(handle);
    if (i >= 0) eng.vessels[static_cast<size_t>(i)].collide = on;
    return i;
}

}  // namespace

DRAVOST_API int32_t DRAVOST_CALL VSRegVessel(uint32_t handle) {
    return atedge(-1, [&] {
        return engineready() ? registervessel(handle) : -1;
    });
}

DRAVOST_API int32_t DRAVOST_CALL VSSetTouchdownPoints(uint32_t handle, v3typ p1, v3typ p2, v3typ p3,
                                                      double cogelev) {
    return atedge(-1, [&] {
        int32_t i = findvessel(handle);
        if (i < 0) return -1;
        const vectyp td[3] = {vfrom3(p1), vfrom3(p2), vfrom3(p3)};
        settouchdown(i, td, cogelev);
        return i;
    });
}

DRAVOST_API double DRAVOST_CALL VSGetATL(uint32_t handle) {
    return atedge(no_answer, [&] {
        return heightaboveterrain(handle);
    });
}

DRAVOST_API double DRAVOST_CALL VSGetElvLoc(uint32_t handle, double alt, double lat, double lon) {
    return atedge(no_answer, [&] {
        return elevationnearvessel(handle, alt, lat, lon);
    });
}

DRAVOST_API double DRAVOST_CALL VSGetAbsElvLoc(const char* planet, double alt, double lat, double lon) {
    return atedge(no_answer, [&] {
        return elevationonplanet(planet, 0, alt, lat, lon);
    });
}

DRAVOST_API double DRAVOST_CALL VSGetAbsMaxElvLoc(const char* planet, double lat, double lon) {
    return atedge(no_answer, [&] {
        return elevationonplanet(planet, 1, 0, lat, lon);
    });
}

DRAVOST_API int32_t DRAVOST_CALL VSDisableCollisions(uint32_t handle) {
    return atedge(-1, [&] {
        return setcollide(handle, false);
    });
}

DRAVOST_API int32_t DRAVOST_CALL VSEnableCollisions(uint32_t handle) {
    return atedge(-1, [&] {
        return setcollide(handle, true);
    });
}
