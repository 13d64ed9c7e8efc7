// The surfaces vessels carry: the definitions of the Vessels folder with their
// patches (corners in the vessel's own frame), one record per carrying class with
// the index its vessels share, and where each carrier stands in the present step.
// A carrier costs its pose alone; the triangles and their index are its class's.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "carried/carried_index.h"
#include "dravost/records.h"
#include "load/surface_definition.h"
#include "load/surface_records.h"

namespace dravost {

// A class that carries surfaces: every definition that names it, and one index over
// all their triangles.
struct carried_class {
    std::string name;
    std::vector<int32_t> definitions;
    carried_index index;
};

// Where a carrier stands: its frame on the planet, from its own maincall record.
struct carrier_pose {
    vhandletyp handle = 0;
    int32_t carried_class = 0;  // index in carried_tables::classes
    int32_t planet = 0;
    uint32_t step = 0;          // the step whose maincall placed it
    vec3 origin;                // planet-centred position of its origin, metres
    vec3 right, up, forward;    // its x, y and z axes, planet-centred unit vectors
    vec3 centre;                // the planet's centre in its frame
    double altitude = 0;        // of its origin above the planet's mean sphere
    // The region of the sky its triangles can lie under, seen from the planet's
    // centre: within reach_lat of its latitude and reach_lon of its longitude
    // (reach_lon negative: every longitude).
    double lat = 0, lon = 0, reach_lat = 0, reach_lon = 0;
    // Whether the latitude index holds it, and the band of latitudes it was filed
    // under there (wider than its reach, so that it may move a little in place).
    bool indexed = false;
    double band_lo = 0, band_hi = 0;
};

// One carrier in the latitude index: the band of latitudes under which its
// triangles may lie.
struct latitude_entry {
    double lo, hi;
    uint32_t pose;
};

struct carried_tables {
    std::vector<carried_definition> definitions;  // in loading order
    carried_patch_table patches;                   // every definition's, vessel frame
    std::vector<carried_class> classes;            // in order of first naming
    std::vector<carrier_pose> poses;               // the carriers of the last two steps
    std::unordered_map<vhandletyp, uint32_t> pose_of;    // a carrier's index in poses
    // The carriers by latitude, so that a query looks at those near it alone: the
    // index, sorted by the bands' low ends, its widest band, and the carriers placed
    // or moved out of their band since it was made.
    std::vector<latitude_entry> by_latitude;
    double widest_band = 0;
    std::vector<uint32_t> loose;
    // Steps as the engine sees them: a vessel described a second time begins the
    // next one. Each vessel's last step, for that.
    uint32_t step = 1;
    std::unordered_map<vhandletyp, uint32_t> last_step;
};

// The definition a carried patch belongs to, or -1.
int32_t definition_of_patch(const carried_tables& carried, int32_t patch);

// The carrying class of a name, or -1.
int32_t find_carried_class(const carried_tables& carried, std::string_view name);

}  // namespace dravost
