// The engine state and what the entries do with it (see engine_state.h).
#include "engine_state.h"

#include <cstring>

#include "carried/carriers.h"
#include "carried/vessel_folder.h"
#include "contact/contact.h"
#include "dravost/engine_contract.h"
#include "dravost/names.h"
#include "cache/table_cache.h"
#include "load/catalogue.h"

namespace dravost {

const char* const engine_marker = "dravost contact engine";

// Readiness needs both the marker's length and its bytes to match, so a marker cleared by
// release_engine or never set reads as not ready.
bool engine_ready(const engine_state& engine) {
    static const size_t length = std::strlen(engine_marker);
    return engine.marker.size() == length && std::memcmp(engine.marker.data(), engine_marker, length) == 0;
}

// The name field is qvnamelen bytes and need not hold a zero: the name ends at the first zero, or
// else at the full width.
std::string_view name_field(const char* field) {
    const void* zero = std::memchr(field, 0, qvnamelen);
    size_t n = zero ? static_cast<size_t>(static_cast<const char*>(zero) - field) : qvnamelen;
    return std::string_view(field, n);
}

// Surfaces, planets, classes and the class cache are emptied, but registrations survive. The
// settings are reset and then replaced by the file's, before the carried vessels are loaded.
void init_engine(engine_state& engine) {
    surface_tables& t = engine.tables;
    t.patches.clear();
    t.grids.clear();
    t.surfaces.clear();
    t.planets.clear();
    engine.vessels.classes.clear();
    engine.vessels.class_cache.clear();
    engine.settings = engine_settings{};
    engine.marker = engine_marker;
    engine.settings = read_settings_file(DRAVOST_SETTINGS_PATH);
    load_vessel_folder(engine.carried);
}

// Swapping with an empty vector frees the storage itself, which clear would keep.
template <class T, class A> static void release(std::vector<T, A>& v) { std::vector<T, A>().swap(v); }

void release_engine(engine_state& engine) {
    engine.marker.clear();
    engine.marker.shrink_to_fit();
    release(engine.vessels.registered);
    std::string().swap(engine.settings.cfgdir);
    release(engine.vessels.class_cache);
    release(engine.vessels.classes);
    release(engine.tables.planets);
    release(engine.tables.surfaces);
    engine.tables.patches.clear();
    release(engine.tables.grids);
    engine.carried = carried_tables{};
    engine.ground = nullptr;
}

// The new planet's surfaces are appended through the sink, and the whole table is indexed again;
// the answer is the planet's index.
int32_t add_planet(engine_state& engine, std::string_view name, double radius, const load_sink& sink) {
    surface_tables& t = engine.tables;
    t.planets.push_back(planet_record{std::string(name), radius});
    const auto index = static_cast<int32_t>(t.planets.size() - 1);
    load_planet_surfaces(index, t.planets.back().name, radius, t.surfaces, t.patches, sink);
    index_surfaces(t);
    return index;
}

int32_t add_planet_cached(engine_state& engine, std::string_view name, double radius, table_source* source) {
    surface_tables& t = engine.tables;
    t.planets.push_back(planet_record{std::string(name), radius});
    const auto index = static_cast<int32_t>(t.planets.size() - 1);
    table_source got = table_source::cache;
    if (!read_table_cache(t, index)) {
        // The marks taken before loading let write_table_cache know the table as it stood before
        // this planet's surfaces were appended.
        const table_marks before = marks_of(t);
        consulted_files consulted;
        load_planet_surfaces(index, t.planets.back().name, radius, t.surfaces, t.patches, {}, &consulted);
        index_surfaces(t);
        got = write_table_cache(t, index, before, consulted) ? table_source::built_and_cached
                                                                                 : table_source::built_not_cached;
    }
    // This runs on a cache hit as well as after a build, so both paths leave the surfaces indexed;
    // source may be null.
    index_surfaces(t);
    if (source) *source = got;
    return index;
}

void describe_vessel(engine_state& engine, const setfortyp& in) {
    const std::string_view pname = name_field(in.pname);
    // Only an unknown planet is added, so a later setfor cannot change a known planet's radius.
    if (find_planet(engine.tables, pname) < 0) add_planet_cached(engine, pname, in.pradius);
    const size_t known = engine.vessels.classes.size();
    const int32_t c = ensure_class(engine.vessels, engine.settings.acceps, name_field(in.cname), in.cogelev, in.vsize);
    class_record& cls = engine.vessels.classes[static_cast<size_t>(c)];
    // A carried class is looked up only when ensure_class has just appended the class.
    if (engine.vessels.classes.size() != known) cls.carried = find_carried_class(engine.carried, cls.name);
    // The plug-in gets the class defaults unrounded.
    for (int k = 0; k < 3; ++k) engine.setfor_result.td[k] = vto3(cls.td[k]);
}

// Each call first resets the result. A null input, or an unknown planet or class, returns with
// status unknown; otherwise the status starts unchanged and contact_step may raise it to
// new_points.
void step_vessel(engine_state& engine, const maincalltyp* in) {
    mainrestyp& res = engine.maincall_result;
    res.status = contact_status::unknown;
    res.tests = 0;
    res.patches = patch_count(engine);
    if (!in) return;
    const int32_t planet = find_planet(engine.tables, name_field(in->pname));
    const int32_t cls = find_class(engine.vessels, name_field(in->cname));
    // Carriers are followed from step to step only where some class carries surfaces.
    if (!engine.carried.classes.empty()) {
        note_described(engine.carried, in->vhandle);
        // Without a known planet and class, the vessel counts as carrying nothing, and its ground
        // stays 0.
        const int32_t carried = planet >= 0 && cls >= 0 ? engine.vessels.classes[static_cast<size_t>(cls)].carried : -1;
        const double ground = carried >= 0 ? ground_under(world_of(engine), planet, in->lat, in->lon) : 0;
        const double radius = planet >= 0 ? engine.tables.planets[static_cast<size_t>(planet)].radius : 0;
        place_carrier(engine.carried, *in, planet, radius, carried, ground);
    }
    if (planet < 0 || cls < 0) return;
    res.status = contact_status::unchanged;
    contact_step(world_of(engine), engine.vessels, planet, cls, *in, res);
}

elevation_world world_of(const engine_state& engine) {
    return elevation_world{engine.tables, engine.carried, engine.settings, engine.ground};
}

// The patch count is narrowed to the result record's 32-bit field.
int32_t patch_count(const engine_state& engine) { return static_cast<int32_t>(engine.tables.patches.size()); }

}  // namespace dravost
