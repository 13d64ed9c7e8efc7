// Vessel classes and their cache (see vessels.h).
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
