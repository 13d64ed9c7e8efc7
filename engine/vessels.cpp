// Vessel classes, their cache and the registered vessels (see vessels.h).
#include "vessels.h"

#include "engine_state.h"

int32_t findclass(const std::string& name) {
    for (size_t i = 0; i < eng.classes.size(); ++i)
        if (eng.classes[i].name == name) return static_cast<int32_t>(i);
    return -1;
}

int32_t ensureclass(const std::string& name, double cogelev, double vsize) {
    int32_t i = findclass(name);
    if (i >= 0) return i;
    vstyp c;
    c.name = name;
    c.cogelev = cogelev;
    c.vsize = vsize;
    c.td[0] = mkvec(0, -cogelev, vsize);
    c.td[1] = mkvec(-3.5, -cogelev, -3.0);
    c.td[2] = mkvec(3.5, -cogelev, -3.0);
    c.collide = true;
    eng.classes.push_back(c);
    tdptyp cache;
    for (int k = 0; k < 3; ++k) {
        cache.lasttd[k] = c.td[k];
        vround(cache.lasttd[k], eng.set.acceps);
    }
    eng.classcache.push_back(cache);
    return static_cast<int32_t>(eng.classes.size() - 1);
}

int32_t findvessel(uint32_t handle) {
    if (!engineready()) return -1;
    for (size_t i = eng.vessels.size(); i-- > 0;)
        if (eng.vessels[i].vhandle == handle) return static_cast<int32_t>(i);
    return -1;
}

int32_t registervessel(uint32_t handle) {
    rvstyp v;
    v.vhandle = handle;
    v.cogelev = 0;
    v.planet = 0;
    v.collide = true;
    v.tested = false;
    v.atl = 0;
    eng.vessels.push_back(v);
    const vectyp defaults[3] = {mkvec(0, -2.53, 10), mkvec(-3.5, -2.53, -3.0), mkvec(3.5, -2.53, -3.0)};
    auto index = static_cast<int32_t>(eng.vessels.size() - 1);
    settouchdown(index, defaults, 0);
    return index;
}

void settouchdown(int32_t index, const vectyp td[3], double cogelev) {
    rvstyp& v = eng.vessels[static_cast<size_t>(index)];
    v.cogelev = cogelev;
    for (int k = 0; k < 3; ++k) {
        v.td[k] = td[k];
        v.lasttd[k] = td[k];
        vround(v.lasttd[k], eng.set.acceps);
    }
}
