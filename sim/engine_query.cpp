// The engine's elevation query for qvsim (see engine_query.h).
#include "engine_query.h"

#include "dynamic_library.h"
#include "engine_contract.h"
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

double engine_elevation(int vessel) {
    const qvhost::vessel_record& v = *qvhost::vessel_at(vessel);
    if (!elevation_at) return no_answer;
    return elevation_at(qvhost::planet_at(v.planet)->name, v.alt, v.lat, v.lon);
}

}  // namespace qvsim
