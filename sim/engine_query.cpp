// The engine's elevation query for qvsim (see engine_query.h).
#include "engine_query.h"

#include "libload.h"
#include "records.h"
#include "world.h"

namespace {

using elvloc_fn = double(DRAVOST_CALL*)(const char*, double, double, double);

#if defined(_WIN32)
const char* const enginepath = "dravost\\dravost.dll";
#else
const char* const enginepath = "dravost/dravost.so";
#endif

void* engine = nullptr;
elvloc_fn elvloc = nullptr;

}  // namespace

void bindenginequery() {
    // The plug-in has loaded the engine already: this only adds a reference.
    engine = dynopen(enginepath);
    if (engine) elvloc = reinterpret_cast<elvloc_fn>(dynentry(engine, "VSGetAbsElvLoc"));
}

void releaseenginequery() {
    elvloc = nullptr;
    if (engine) dynclose(engine);
    engine = nullptr;
}

bool enginequeryready() { return elvloc != nullptr; }

double engineelevation(int vessel) {
    const hostvessel& v = *hostVessel(vessel);
    if (!elvloc) return -1e100;
    return elvloc(hostPlanet(v.planet)->name, v.alt, v.lat, v.lon);
}
