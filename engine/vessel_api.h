// The vessel query interface that the add-ons of single vessels bind by name: register
// a vessel, give it its own touchdown points, switch its collisions, and ask for
// heights above terrain and surface elevations. Queries answer no_answer, and the
// handle-taking changes -1, when they cannot answer. A location is given as
// altitude, latitude, longitude; a handle is pointer-sized, every bit compared.
#pragma once
#include <cstdint>

#include "dravost/engine_contract.h"

// Index of the new registration, or -1 when the engine is not initialised.
DRAVOST_API int32_t DRAVOST_CALL VSRegVessel(vhandletyp handle);
DRAVOST_API int32_t DRAVOST_CALL VSSetTouchdownPoints(vhandletyp handle, v3typ p1, v3typ p2, v3typ p3,
                                                      double cogelev);
DRAVOST_API double DRAVOST_CALL VSGetATL(vhandletyp handle);
DRAVOST_API double DRAVOST_CALL VSGetElvLoc(vhandletyp handle, double alt, double lat, double lon);
DRAVOST_API double DRAVOST_CALL VSGetAbsElvLoc(const char* planet, double alt, double lat, double lon);
DRAVOST_API double DRAVOST_CALL VSGetAbsMaxElvLoc(const char* planet, double lat, double lon);
DRAVOST_API int32_t DRAVOST_CALL VSDisableCollisions(vhandletyp handle);
DRAVOST_API int32_t DRAVOST_CALL VSEnableCollisions(vhandletyp handle);
// The ground's elevation as the simulator knows it, handed over by the plug-in (none:
// the mean sphere everywhere). The engine asks it where surfaces that do not follow
// the ground under each vessel meet a vessel: those vessels carry and planet
// surfaces kept on the mean sphere.
DRAVOST_API void DRAVOST_CALL VSSetGround(ground_elevation_fn ground);
