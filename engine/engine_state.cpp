// The engine state and its life cycle (see engine_state.h).
#include "engine_state.h"

#include <cstring>

namespace dravost {

engine_state eng;

const char* const engine_marker = "dravost contact engine";

bool engine_ready() {
    static const size_t length = std::strlen(engine_marker);
    return eng.marker.size() == length && std::memcmp(eng.marker.data(), engine_marker, length) == 0;
}

std::string_view name_field(const char* field) {
    const void* zero = std::memchr(field, 0, qvnamelen);
    size_t n = zero ? static_cast<size_t>(static_cast<const char*>(zero) - field) : qvnamelen;
    return std::string_view(field, n);
}

void init_engine() {
    eng.patches.clear();
    eng.grids.clear();
    eng.surfaces.clear();
    eng.planets.clear();
    eng.classes.clear();
    eng.class_cache.clear();
    eng.settings = engine_settings{};
    eng.marker = engine_marker;
    eng.settings = read_settings_file();
}

template <class T, class A> static void release(std::vector<T, A>& v) { std::vector<T, A>().swap(v); }

void release_engine() {
    eng.marker.clear();
    eng.marker.shrink_to_fit();
    release(eng.registered);
    std::string().swap(eng.settings.cfgdir);
    release(eng.class_cache);
    release(eng.classes);
    release(eng.planets);
    release(eng.surfaces);
    release(eng.patches);
    release(eng.grids);
}

int32_t find_planet(std::string_view name) {
    for (size_t i = 0; i < eng.planets.size(); ++i)
        if (eng.planets[i].name == name) return static_cast<int32_t>(i);
    return -1;
}

void index_surfaces() {
    eng.grids.resize(eng.surfaces.size());
    for (size_t i = 0; i < eng.surfaces.size(); ++i) {
        const surface_record& s = eng.surfaces[i];
        surface_grid& g = eng.grids[i];
        if (g.first != s.first || g.last != s.last) g = build_surface_grid(s, eng.patches.data());
    }
}

int32_t patch_count() { return static_cast<int32_t>(eng.patches.size()); }

}  // namespace dravost
