// The engine's elevation query for qvsim (see engine_query.h).
#include "engine_query.h"

#include "dynamic_library.h"
#include "engine_contract.h"
#include "ground.h"
#include "optional_entries.h"
#include "world.h"

namespace qvsim {

namespace {

void* engine_library = nullptr;
VSGetAbsElvLoc_fn elevation_at = nullptr;

}  // namespace

void bind_engine_query() {
    // The plug-in has loaded the engine already: this only adds a reference.
    engine_library = library_open(DRAVOST_LIBRARY_PATH);
    if (engine_library)
        elevation_at = reinterpret_cast<VSGetAbsElvLoc_fn>(library_entry(engine_library, "VSGetAbsElvLoc"));
}

void release_engine_query() {
    elevation_at = nullptr;
    if (engine_library) library_close(engine_library);
    engine_library = nullptr;
}

bool engine_query_ready() { return elevation_at != nullptr; }

double engine_altitude(int vessel) {
    auto above_ground = reinterpret_cast<oapi_get_altitude_fn>(qvhost::simulator_entry(oapi_get_altitude_name));
    double alt = 0;
    if (above_ground && above_ground(qvhost::vessel_handle(vessel), ALTMODE_GROUND, &alt)) return alt;
    return qvhost::vessel_at(vessel)->alt;
}

double engine_elevation(int vessel) {
    const qvhost::vessel_record& v = *qvhost::vessel_at(vessel);
    if (!elevation_at) return no_answer;
    return elevation_at(qvhost::planet_at(v.planet)->name, engine_altitude(vessel), v.lat, v.lon);
}

double ground_elevation_under(int vessel) {
    const qvhost::vessel_record& v = *qvhost::vessel_at(vessel);
    return qvhost::ground_elevation(v.planet, v.lon, v.lat);
}

}  // namespace qvsim
