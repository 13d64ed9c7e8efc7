// The one engine state of the library: settings, the tables that only grow by
// appending, the two result areas and the marker. Records refer to each other by
// index into these tables; initqv empties all but the registered vessels.
#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "geometry.h"
#include "large_tables.h"
#include "records.h"
#include "settings.h"
#include "surface_index.h"

namespace dravost {

// One planet, added by the first setfor that names it.
struct planet_record {
    std::string name;  // as the simulator names it; compared exactly
    double radius = 0; // mean radius of the call that first named it
};

// Bounds of a surface that has no patch yet: no location lies inside them.
constexpr double empty_bound = 2147483647.0;

// One surface: its bounds folded in from its patches, and its patch range.
struct surface_record {
    double minlat = empty_bound, minlon = empty_bound, minalt = empty_bound;
    double maxlat = -empty_bound, maxlon = -empty_bound, maxalt = -empty_bound;
    int32_t first = 0;  // index of its first patch
    int32_t last = -1;  // index of its last patch; first - 1 when it has none
    int32_t planet = 0; // index in the planet table
};

// One placed triangle with its vessel-altitude window and bounding box.
struct patch_record {
    vec3 p0, p1, p2;  // planet-centred corners, metres
    double psa = 0, pea = 0;
    double minlat = 0, minlon = 0, minalt = 0;
    double maxlat = 0, maxlon = 0, maxalt = 0;
};

// The patch table: a million patches are over a hundred megabytes, kept in storage
// meant for big tables.
using patch_table = std::vector<patch_record, large_table_allocator<patch_record>>;

// One vessel class, made by the first setfor that names it.
struct class_record {
    std::string name;
    double cogelev = 0;
    double vsize = 0;
    vec3 td[3];       // default touchdown points, not rounded
    bool collide = true;
};

// The class cache, index-parallel to the class table: the last rounded points
// produced for the unregistered vessels of the class.
struct class_cache_entry {
    vec3 lasttd[3];
};

// One registered vessel (a VSRegVessel call).
struct registered_vessel {
    uint32_t vhandle = 0;
    double cogelev = 0;
    int32_t planet = 0;
    vec3 td[3];
    vec3 lasttd[3];
    double atl = 0;
    bool tested = false;
    bool collide = true;
};

// The reciprocal of the accuracy step the query rounds to, worked out again only when
// the step's bits change: it saves every query a division.
struct step_reciprocal_cache {
    uint64_t step_bits = ~uint64_t(0);
    double reciprocal = step_reciprocal(std::numeric_limits<double>::quiet_NaN());
};

struct engine_state {
    std::string marker;  // empty until initqv; see engine_ready()
    engine_settings settings;
    std::vector<planet_record> planets;
    std::vector<surface_record> surfaces;
    patch_table patches;                // the patch table; its size is the patch count
    std::vector<surface_grid> grids;    // the query's index, one per surface (index_surfaces)
    std::vector<class_record> classes;
    std::vector<class_cache_entry> class_cache;
    std::vector<registered_vessel> registered;  // initqv leaves them
    tdsettyp setfor_result{};                   // setfor's result area
    mainrestyp maincall_result{};               // maincall's result area
    step_reciprocal_cache acceps_reciprocal;
};

extern engine_state eng;

// The fixed text initqv puts into the marker.
extern const char* const engine_marker;
bool engine_ready();

// A name field of an exchange record: the bytes before the first zero, or all 256.
// A view into the record: the lookups of every step make no copy of it.
std::string_view name_field(const char* field);

// initqv: empties the planet, surface, patch and class tables, puts the defaults in
// force, sets the marker and reads the settings file.
void init_engine();
// Releases every table and text the engine holds (unload, funcs 5).
void release_engine();

int32_t find_planet(std::string_view name);
// Builds the query's index of every surface that has none that fits it: called
// once a planet's surfaces are loaded (and by code that builds tables by hand).
void index_surfaces();
// The patch count as the exchange records carry it.
int32_t patch_count();

}  // namespace dravost
