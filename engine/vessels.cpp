// Vessel classes, their cache and the registered vessels (see vessels.h).
#include "vessels.h"

#include "engine_state.h"

namespace dravost {

// Linear search on the exact name; the first match wins, -1 when none.
int32_t find_class(std::string_view name) {
    for (size_t i = 0; i < eng.classes.size(); ++i)
        if (eng.classes[i].name == name) return static_cast<int32_t>(i);
    return -1;
}

// An existing class keeps the cogelev and vsize of its first description: a later call with other
// values returns the old index unchanged.
int32_t ensure_class(std::string_view name, double cogelev, double vsize) {
    int32_t i = find_class(name);
    if (i >= 0) return i;
    class_record c;
    c.name = std::string(name);
    c.cogelev = cogelev;
    c.vsize = vsize;
    // For example cogelev 2, vsize 10 gives the nose point (0, -2, 10) and rear points (-3.5, -2,
    // -3) and (3.5, -2, -3).
    c.td[0] = mkvec(0, -cogelev, vsize);
    c.td[1] = mkvec(-3.5, -cogelev, -3.0);
    c.td[2] = mkvec(3.5, -cogelev, -3.0);
    c.collide = true;
    // The class and its cache element are appended together, so one index names both.
    eng.classes.push_back(c);
    class_cache_entry cache;
    for (int k = 0; k < 3; ++k) {
        cache.lasttd[k] = c.td[k];
        vround(cache.lasttd[k], eng.settings.acceps);
    }
    eng.class_cache.push_back(cache);
    return static_cast<int32_t>(eng.classes.size() - 1);
}

int32_t find_vessel(uint32_t handle) {
    if (!engine_ready()) return -1;
    // Searched from the end, so the latest registration for a handle is the one found.
    for (size_t i = eng.registered.size(); i-- > 0;)
        if (eng.registered[i].vhandle == handle) return static_cast<int32_t>(i);
    return -1;
}

int32_t register_vessel(uint32_t handle) {
    registered_vessel v;
    v.vhandle = handle;
    v.cogelev = 0;
    v.planet = 0;
    v.collide = true;
    v.tested = false;
    v.atl = 0;
    eng.registered.push_back(v);
    // These default points carry a fixed -2.53 in y, while the record's cogelev is set to 0.
    const vec3 defaults[3] = {mkvec(0, -2.53, 10), mkvec(-3.5, -2.53, -3.0), mkvec(3.5, -2.53, -3.0)};
    auto index = static_cast<int32_t>(eng.registered.size() - 1);
    set_touchdown_points(index, defaults, 0);
    return index;
}

// Index must name an existing record; it is not checked here.
void set_touchdown_points(int32_t index, const vec3 td[3], double cogelev) {
    registered_vessel& v = eng.registered[static_cast<size_t>(index)];
    v.cogelev = cogelev;
    for (int k = 0; k < 3; ++k) {
        v.td[k] = td[k];
        // td keeps the exact points, and lasttd gets them rounded to acceps.
        v.lasttd[k] = td[k];
        vround(v.lasttd[k], eng.settings.acceps);
    }
}

}  // namespace dravost
