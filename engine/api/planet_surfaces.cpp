// The engine's public interface for our tools (dravost/planet_surfaces.h,
// dravost/query.h): an engine state of the planet's own, loaded by add_planet as
// the first setfor of a planet loads it, and read through plain records.
#include "dravost/planet_surfaces.h"

#include "dravost/query.h"
#include "engine_state.h"
#include "load/catalogue.h"
#include "query/elevation.h"

namespace dravost {

struct loaded_engine {
    engine_state state;
};

namespace {

void collect(void* context, const load_problem& problem) {
    static_cast<std::vector<load_problem>*>(context)->push_back(problem);
}

}  // namespace

planet_surfaces load_planet(const std::string& planet, double radius, const std::string& settings_path) {
    auto engine = std::make_shared<loaded_engine>();
    engine_state& state = engine->state;
    state.settings = read_settings_file(settings_path);
    planet_surfaces out;
    out.planet = planet;
    out.radius = radius;
    add_planet(state, planet, radius, load_sink{collect, &out.problems});
    // The loader made one surface per listed file, in the list's order.
    const std::vector<std::string> files = listed_surface_files(planet);
    const std::vector<surface_record>& surfaces = state.tables.surfaces;
    for (size_t i = 0; i < surfaces.size(); ++i) {
        const surface_record& s = surfaces[i];
        out.surfaces.push_back(surface_info{i < files.size() ? files[i] : std::string(), s.minlat, s.maxlat,
                                            s.minlon, s.maxlon, s.minalt, s.maxalt, s.first, s.last, s.on_sphere});
    }
    out.engine = std::move(engine);
    return out;
}

int32_t patch_count(const planet_surfaces& loaded) {
    return loaded.engine ? patch_count(loaded.engine->state) : 0;
}

patch_info patch_at(const planet_surfaces& loaded, int32_t index) {
    const patch_record& p = loaded.engine->state.tables.patches[static_cast<size_t>(index)];
    return patch_info{p.p0, p.p1, p.p2, p.psa, p.pea};
}

elevation_result query_elevation(const planet_surfaces& loaded, query_mode mode, double alt, double lat, double lon) {
    if (!loaded.engine) return elevation_result{};
    const engine_state& state = loaded.engine->state;
    return elevation(state.tables, state.settings, 0, mode, alt, lat, lon);
}

}  // namespace dravost
