// The engine's state: settings, the surface tables (planets, surfaces, patches and
// the query's index), the vessel tables, the two result areas and the marker, in
// one record. The library holds one (eng, with the exports in entries.cpp); what
// the entries do is done here on the state they are given, so tests and tools can
// hold engines of their own side by side.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "carried/carried_tables.h"
#include "contact/vessels.h"
#include "dravost/load_problems.h"
#include "dravost/records.h"
#include "query/full_elevation.h"
#include "query/surface_tables.h"
#include "text/settings.h"

namespace dravost {

struct engine_state {
    std::string marker;  // empty until initqv; see engine_ready()
    engine_settings settings;
    surface_tables tables;
    vessel_tables vessels;        // initqv leaves the registrations
    carried_tables carried;       // the Vessels folder and where its carriers stand
    // The simulator's ground elevation, handed over by the plug-in (VSSetGround);
    // none: the ground is the mean sphere. initqv leaves it.
    ground_elevation_fn ground = nullptr;
    tdsettyp setfor_result{};     // setfor's result area
    mainrestyp maincall_result{}; // maincall's result area
};

// The library's one engine state, which only the exports touch (entries.cpp,
// vessel_api.cpp).
extern engine_state eng;

// The fixed text initqv puts into the marker.
extern const char* const engine_marker;
bool engine_ready(const engine_state& engine);

// A name field of an exchange record: the bytes before the first zero, or all 256.
// A view into the record: the lookups of every step make no copy of it.
std::string_view name_field(const char* field);

// initqv: empties the planet, surface, patch and class tables, puts the defaults in
// force, sets the marker, reads the settings file and loads the Vessels folder.
void init_engine(engine_state& engine);
// Releases every table and text the engine holds (unload, funcs 5).
void release_engine(engine_state& engine);

// Appends a planet record and loads its surfaces into the tables, indexed for the
// query; answers its index. What the loader skips goes to the sink.
int32_t add_planet(engine_state& engine, std::string_view name, double radius, const load_sink& sink = {});

// How a planet's tables came to be in the simulator's load path.
enum class table_source { cache, built_and_cached, built_not_cached };

// The simulator's load of a planet: as add_planet, but from the planet's table cache
// when it still fits its files; built afresh otherwise, and the cache then written
// (a failure to write it changes nothing else).
int32_t add_planet_cached(engine_state& engine, std::string_view name, double radius,
                          table_source* source = nullptr);

// setfor: the planet half (a planet named for the first time is added and loaded,
// through its table cache),
// then the class half; the class's three unrounded points go to the result area.
void describe_vessel(engine_state& engine, const setfortyp& in);
// maincall: the result area gets status unknown, no tests and the patch count;
// with a record (in may be none) whose planet and class are known, the contact
// step runs.
void step_vessel(engine_state& engine, const maincalltyp* in);

// What the elevation query reads of the state.
elevation_world world_of(const engine_state& engine);

// The patch count as the exchange records carry it.
int32_t patch_count(const engine_state& engine);

}  // namespace dravost
