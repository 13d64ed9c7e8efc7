// Vessel classes, their cache and the registered vessels (see vessels.h).
#include "contact/vessels.h"

namespace dravost {

namespace {

// A registration's points until its add-on sets its own: 2.53 m below the origin
// (with a COG elevation of 0 until then), one 10 m ahead, two behind to the sides.
constexpr double registered_point_depth = -2.53;
constexpr double registered_point_ahead = 10;

}  // namespace

// A linear scan that answers the first class whose name matches byte for byte, case included; with
// no match it answers -1.
int32_t find_class(const vessel_tables& vessels, std::string_view name) {
    for (size_t i = 0; i < vessels.classes.size(); ++i)
        if (vessels.classes[i].name == name) return static_cast<int32_t>(i);
    return -1;
}

// A name that is already known keeps its first record: a later setfor with another cogelev or
// vsize answers the old index and changes nothing.
int32_t ensure_class(vessel_tables& vessels, double acceps, std::string_view name, double cogelev, double vsize) {
    int32_t i = find_class(vessels, name);
    if (i >= 0) return i;
    class_record c;
    c.name = std::string(name);
    c.cogelev = cogelev;
    c.vsize = vsize;
    // For example, cogelev 2 and vsize 10 give (0,-2,10), (-3.5,-2,-3) and (3.5,-2,-3).
    c.td[0] = mkvec(0, -cogelev, vsize);
    c.td[1] = mkvec(-default_point_side, -cogelev, default_point_back);
    c.td[2] = mkvec(default_point_side, -cogelev, default_point_back);
    c.collide = true;
    vessels.classes.push_back(c);
    class_cache_entry cache;
    // The cache is stored rounded because the contact step compares its rounded output against it,
    // so a first step that leaves the points unmoved reports no change.
    for (int k = 0; k < 3; ++k) {
        cache.lasttd[k] = c.td[k];
        vround(cache.lasttd[k], acceps);
    }
    // Classes and cache are appended together, which keeps the two tables index-parallel.
    vessels.class_cache.push_back(cache);
    return static_cast<int32_t>(vessels.classes.size() - 1);
}

int32_t find_vessel(const vessel_tables& vessels, vhandletyp handle) {
    // The scan runs from the end, so the newest registration of a handle wins, and an empty table
    // never enters the loop.
    for (size_t i = vessels.registered.size(); i-- > 0;)
        if (vessels.registered[i].vhandle == handle) return static_cast<int32_t>(i);
    return -1;
}

// Every call appends, even for a handle already registered; the older record stays but is no
// longer found.
int32_t register_vessel(vessel_tables& vessels, double acceps, vhandletyp handle) {
    registered_vessel v;
    v.vhandle = handle;
    v.cogelev = 0;
    v.planet = 0;
    v.collide = true;
    v.tested = false;
    v.atl = 0;
    vessels.registered.push_back(v);
    const vec3 defaults[3] = {mkvec(0, registered_point_depth, registered_point_ahead),
                              mkvec(-default_point_side, registered_point_depth, default_point_back),
                              mkvec(default_point_side, registered_point_depth, default_point_back)};
    auto index = static_cast<int32_t>(vessels.registered.size() - 1);
    // COG elevation 0 goes with these defaults; the record is set through its index after the
    // push_back.
    set_touchdown_points(vessels, acceps, index, defaults, 0);
    return index;
}

// The index must name a registration. td keeps the points unrounded as the contact step's start,
// and lasttd holds them rounded for its change test.
void set_touchdown_points(vessel_tables& vessels, double acceps, int32_t index, const vec3 td[3], double cogelev) {
    registered_vessel& v = vessels.registered[static_cast<size_t>(index)];
    v.cogelev = cogelev;
    for (int k = 0; k < 3; ++k) {
        v.td[k] = td[k];
        v.lasttd[k] = td[k];
        vround(v.lasttd[k], acceps);
    }
}

}  // namespace dravost
