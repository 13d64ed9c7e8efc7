// The one engine state of the library: settings, the tables that only grow by
// appending, the two result areas and the marker. Records refer to each other by
// index into these tables.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "geometry.h"
#include "records.h"
#include "settings.h"

// One planet.
struct pstyp {
    std::string name;  // as the simulator names it; compared exactly
    double radius = 0; // mean radius of the call that first named it
};

// One surface: its bounds folded in from its patches and its patch range.
struct srftyp {
    double minlat = 2147483647.0, minlon = 2147483647.0, minalt = 2147483647.0;
    double maxlat = -2147483647.0, maxlon = -2147483647.0, maxalt = -2147483647.0;
    int32_t first = 0;  // index of its first patch
    int32_t last = -1;  // index of its last patch; first - 1 when it has none
    int32_t planet = 0; // index in the planet table
};

// One placed triangle with its vessel-altitude window and bounding box.
struct ptchtyp {
    vectyp p0, p1, p2;  // planet-centred corners, metres
    double psa = 0, pea = 0;
    double minlat = 0, minlon = 0, minalt = 0;
    double maxlat = 0, maxlon = 0, maxalt = 0;
};

// One vessel class, made by the first setfor that names it.
struct vstyp {
    std::string name;
    double cogelev = 0;
    double vsize = 0;
    vectyp td[3];       // default touchdown points, not rounded
    bool collide = true;
};

// Class cache element, index-parallel to the class table.
struct tdptyp {
    vectyp lasttd[3];   // last rounded points produced for the class
};

// One registered vessel (a VSRegVessel call).
struct rvstyp {
    uint32_t vhandle = 0;
    double cogelev = 0;
    int32_t planet = 0;
    vectyp td[3];
    vectyp lasttd[3];
    double atl = 0;
    bool tested = false;
    bool collide = true;
};

struct enginetyp {
    std::string marker;           // empty until initqv; see engineready()
    settingstyp set;
    std::vector<pstyp> planets;
    std::vector<srftyp> surfaces;
    std::vector<ptchtyp> ahmt;    // patch table; may hold open slots beyond patchcount
    int32_t patchcount = 0;
    std::vector<vstyp> classes;
    std::vector<tdptyp> classcache;
    std::vector<rvstyp> vessels;  // registered vessels; initqv leaves them
    int32_t testcount = 0;        // triangle tests made by elevation queries
    tdsettyp tdres{};             // setfor's result area
    mainrestyp mainres{};         // maincall's result area
};

extern enginetyp eng;

// The fixed text initqv puts into the marker.
extern const char* const engine_marker;
bool engineready();

// A name field of an exchange record: the bytes before the first zero, or all 256.
std::string fieldtext(const char* field);

// initqv: empties the planet, surface, patch and class tables, puts the defaults in
// force, sets the marker and reads the settings file.
void initengine();
// Releases every table and text the engine holds (unload, funcs 5).
void releaseengine();

int32_t findplanet(const std::string& name);
