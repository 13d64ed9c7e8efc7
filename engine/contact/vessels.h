// Vessel classes, the class cache and the registered-vessel table: where the contact
// step's starting touchdown points and its change-detection copies live.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dravost/records.h"
#include "math/geometry.h"

namespace dravost {

// One vessel class, made by the first setfor that names it.
struct class_record {
    std::string name;
    double cogelev = 0;
    double vsize = 0;
    vec3 td[3];       // default touchdown points, not rounded
    bool collide = true;
    int32_t carried = -1;  // its index among the classes that carry surfaces, or -1
};

// The class cache, index-parallel to the class table: the last rounded points
// produced for the unregistered vessels of the class.
struct class_cache_entry {
    vec3 lasttd[3];
};

// One registered vessel (a VSRegVessel call).
struct registered_vessel {
    vhandletyp vhandle = 0;  // every bit compared
    double cogelev = 0;
    int32_t planet = 0;
    vec3 td[3];
    vec3 lasttd[3];
    double atl = 0;
    bool tested = false;
    bool collide = true;
};

// The three tables; initqv empties the classes and their cache, never the
// registrations.
struct vessel_tables {
    std::vector<class_record> classes;
    std::vector<class_cache_entry> class_cache;
    std::vector<registered_vessel> registered;
};

// The default touchdown points of a new class, below the origin by its COG
// elevation: one ahead by its size, two behind to the sides.
constexpr double default_point_side = 3.5;  // metres left and right of the centre line
constexpr double default_point_back = -3.0; // metres behind the origin

int32_t find_class(const vessel_tables& vessels, std::string_view name);
// Class half of setfor: the index of the class record for the name, appended with
// its default touchdown points (and its cache element, those points rounded to the
// accuracy step) when the class is new.
int32_t ensure_class(vessel_tables& vessels, double acceps, std::string_view name, double cogelev, double vsize);

// The record a handle names: the last one registered for it; -1 when there is none.
// The contact step and the exports both use it, so a handle registered twice is
// one vessel to both.
int32_t find_vessel(const vessel_tables& vessels, vhandletyp handle);
// Appends a registration with the default points; answers its index.
int32_t register_vessel(vessel_tables& vessels, double acceps, vhandletyp handle);
// New starting points and COG elevation for a record; its change-detection copy
// becomes the points rounded to the accuracy step.
void set_touchdown_points(vessel_tables& vessels, double acceps, int32_t index, const vec3 td[3], double cogelev);

}  // namespace dravost
