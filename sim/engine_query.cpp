// The engine's elevation query for qvsim (see engine_query.h).
#include "engine_query.h"

#include <map>
#include <string>

#include "dravost/engine_contract.h"
#include "dravost/query.h"
#include "dynamic_library.h"
#include "ground.h"
#include "optional_entries.h"
#include "world.h"

namespace qvsim {

namespace {

// Lives from bind_engine_query to release_engine_query, which nulls it along with the library
// handle and the planet cache.
void* engine_library = nullptr;
VSGetAbsElvLoc_fn elevation_at = nullptr;
// The planets' surfaces as qvsim's own copy of the engine loaded them, by name.
std::map<std::string, dravost::planet_surfaces> loaded_planets;

}  // namespace

void bind_engine_query() {
    // The plug-in has loaded the engine already: this only adds a reference.
    engine_library = library_open(DRAVOST_LIBRARY_PATH);
    // When the library cannot be opened, elevation_at stays null and engine_query_ready reports
    // false.
    if (engine_library)
        elevation_at = reinterpret_cast<VSGetAbsElvLoc_fn>(library_entry(engine_library, "VSGetAbsElvLoc"));
}

// The pointer and the cached planets are dropped before the library is closed, so nothing is left
// that refers to the unloaded engine.
void release_engine_query() {
    elevation_at = nullptr;
    loaded_planets.clear();
    if (engine_library) library_close(engine_library);
    engine_library = nullptr;
}

bool engine_query_ready() { return elevation_at != nullptr; }

// Asks the simulator's altitude entry in ground mode. When that entry is absent or fails, the
// record's altitude above the mean sphere is used instead.
double engine_altitude(int vessel) {
    auto above_ground = reinterpret_cast<oapi_get_altitude_fn>(qvhost::simulator_entry(oapi_get_altitude_name));
    double alt = 0;
    if (above_ground && above_ground(qvhost::vessel_handle(vessel), ALTMODE_GROUND, &alt)) return alt;
    return qvhost::vessel_at(vessel)->alt;
}

double engine_elevation(int vessel) {
    const qvhost::vessel_record& v = *qvhost::vessel_at(vessel);
    // Unbound, the answer is no_answer rather than a call through a null pointer.
    if (!elevation_at) return no_answer;
    return elevation_at(qvhost::planet_at(v.planet)->name, engine_altitude(vessel), v.lat, v.lon);
}

bool engine_surface_under(int vessel) {
    const qvhost::vessel_record& v = *qvhost::vessel_at(vessel);
    const qvhost::planet_record& p = *qvhost::planet_at(v.planet);
    auto found = loaded_planets.find(p.name);
    // Each planet is loaded on its first query and cached by name until release, so later steps
    // reuse it.
    if (found == loaded_planets.end()) found = loaded_planets.emplace(p.name, dravost::load_planet(p.name, p.radius)).first;
    // Only the hit flag of the within-window query is returned; its elevation is not used.
    return dravost::query_elevation(found->second, query_mode::within_window, engine_altitude(vessel), v.lat, v.lon).hit;
}

double ground_elevation_under(int vessel) {
    const qvhost::vessel_record& v = *qvhost::vessel_at(vessel);
    // Longitude comes before latitude here, the order ground_elevation takes.
    return qvhost::ground_elevation(v.planet, v.lon, v.lat);
}

}  // namespace qvsim
