// The engine state and its life cycle (see engine_state.h).
#include "engine_state.h"

#include <cstring>

enginetyp eng;

const char* const engine_marker = "dravost contact engine";

bool engineready() { return eng.marker == engine_marker; }

std::string fieldtext(const char* field) {
    const void* zero = std::memchr(field, 0, qvnamelen);
    size_t n = zero ? static_cast<size_t>(static_cast<const char*>(zero) - field) : qvnamelen;
    return std::string(field, n);
}

void initengine() {
    eng.ahmt.clear();
    eng.patchcount = 0;
    eng.surfaces.clear();
    eng.planets.clear();
    eng.classes.clear();
    eng.classcache.clear();
    eng.set = settingstyp{};
    eng.marker = engine_marker;
    eng.set = loadsettings();
}

template <class T> static void release(std::vector<T>& v) { std::vector<T>().swap(v); }

void releaseengine() {
    eng.marker.clear();
    eng.marker.shrink_to_fit();
    release(eng.vessels);
    std::string().swap(eng.set.cfgdir);
    release(eng.classcache);
    release(eng.classes);
    release(eng.planets);
    release(eng.surfaces);
    release(eng.ahmt);
    eng.patchcount = 0;
}

int32_t findplanet(const std::string& name) {
    for (size_t i = 0; i < eng.planets.size(); ++i)
        if (eng.planets[i].name == name) return static_cast<int32_t>(i);
    return -1;
}
