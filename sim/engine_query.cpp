// The engine's elevation query for qvsim (see engine_query.h).
#include "engine_query.h"

#include "dynamic_library.h"
#include "engine_contract.h"
#include "world.h"

namespace {

void* engine = nullptr;
VSGetAbsElvLoc_fn elevation_at = nullptr;

}  // namespace

void bindenginequery() {
    // The plug-in has loaded the engine already: this only adds a reference.
    engine = library_open(DRAVOST_LIBRARY_PATH);
    if (engine) elevation_at = reinterpret_cast<VSGetAbsElvLoc_fn>(library_entry(engine, "VSGetAbsElvLoc"));
}

void releaseenginequery() {
    elevation_at = nullptr;
    if (engine) library_close(engine);
    engine = nullptr;
}

bool enginequeryready() { return elevation_at != nullptr; }

double engineelevation(int vessel) {
    const hostvessel& v = *hostVessel(vessel);
    if (!elevation_at) return no_answer;
    return elevation_at(hostPlanet(v.planet)->name, v.alt, v.lat, v.lon);
}
