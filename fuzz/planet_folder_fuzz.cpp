// Fuzz target: a whole planet folder and the Vessels folder. One input is cut into
// the settings file, the planet's manifest, two surface definition files ("a", "b"),
// a mesh ("m"), the Vessels folder's manifest and a definition there ("v"); the
// planet is loaded through setfor and queried at its patches and at fixed places,
// in both modes, directly and through the exports. The loaded tables must be well
// formed and no larger than the files allow, and every answer must agree with the
// straightforward walk, test count included, and be finite for a vessel's inputs.
// A carrier of the first carrying class, at a few poses, must answer exactly as its
// triangles placed there by hand as a fixed surface, and never stand on itself.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "dravost/paths.h"
#include "dravost/settings_text.h"
#include "engine_state.h"
#include "entries.h"
#include "file_system.h"
#include "fuzz_support.h"
#include "io_errors.h"
#include "carried/carrier_pose.h"
#include "load/patches.h"
#include "query/elevation.h"
#include "query/full_elevation.h"
#include "reference_elevation.h"
#include "vessel_api.h"

using namespace dravost;

namespace {

const char* const planet_name = "Fz";

// Where a carrier stands in the record the plug-in sends.
struct carrier_pose_case {
    double lat, lon, alt;
    v3typ centre;
    double heading;
};
constexpr double planet_radius = 100000;
const char* const file_paths[] = {"dravost/quarvel.cfg", "dravost/Fz/manifest.qvres", "dravost/Fz/a.cfg",
                                  "dravost/Fz/b.cfg", "meshes/m.msh", "dravost/Vessels/manifest.qvres",
                                  "dravost/Vessels/v.cfg"};

size_t lines_of_file(const std::string& path) {
    std::string text;
    if (!is_file(path) || read_whole_file(path, text) != io_ok) return 0;
    return split_lines(text).size();
}

// The most patches the files can make, found the way the engine finds its files:
// per listed definition file, two for each of its lines ("!pstr(block)"), and for
// each "mesh" line one per line of that mesh file.
size_t patch_bound(const std::string& manifest) {
    size_t bound = 0;
    for (const std::string& line : split_lines(manifest)) {
        std::string path = definition_path(planet_folder(planet_name), line);
        std::string text;
        if (!is_file(path) || read_whole_file(path, text) != io_ok) continue;
        for (const parsed_line& r : parse_text(text)) {
            bound += 2;
            if (r.key == "mesh") bound += lines_of_file(mesh_path(r.value));
        }
    }
    return bound;
}

setfortyp describe(double cog, double size) {
    setfortyp sf{};
    std::strcpy(sf.pname, planet_name);
    std::strcpy(sf.cname, "C");
    sf.cogelev = cog;
    sf.vsize = size;
    sf.pradius = planet_radius;
    return sf;
}

void check_tables(size_t manifest_lines, size_t bound) {
    FUZZ_CHECK(eng.tables.planets.size() == 1, "setfor did not add exactly one planet");
    FUZZ_CHECK(eng.tables.surfaces.size() <= manifest_lines, "more surfaces than manifest lines");
    FUZZ_CHECK(eng.tables.patches.size() <= bound, "more patches than the files hold triangles");
    int32_t next = 0;
    for (const surface_record& s : eng.tables.surfaces) {
        FUZZ_CHECK(s.planet == 0 && s.first == next && s.last >= s.first - 1, "a surface's range is broken");
        next = s.last + 1;
    }
    FUZZ_CHECK(next == patch_count(eng), "the surfaces do not cover the patch table");
    for (size_t i = 0; i < eng.tables.patches.size(); ++i) {
        const patch_record p = eng.tables.patches[i];
        const double corners[9] = {p.p0.x, p.p0.y, p.p0.z, p.p1.x, p.p1.y, p.p1.z, p.p2.x, p.p2.y, p.p2.z};
        FUZZ_CHECK(finite_all(corners, 9), "a patch corner is not finite");
    }
}

bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// The walk forms the crossing's height its own way (from the hit point, not from the
// distance along the line), so the two may differ by rounding: by one accuracy step
// at most once both are rounded to it. A crossing at the planet's centre, where the
// near side meets the far side, may count in one and not in the other.
bool close(double a, double b) {
    if (same(a, b)) return true;
    const double centre = -eng.tables.planets[0].radius * (1 - 1e-9);
    if (a <= centre || b <= centre) return true;
    const double step = std::fabs(eng.settings.acceps);
    return std::isfinite(a) && std::isfinite(b) && std::fabs(a - b) <= step * (1 + 1e-9) + 1e-9 * std::fabs(a);
}

// One place queried every way; the finite checks hold for a vessel's coordinates.
void query(double lat, double lon, double alt) {
    const double place[] = {lat, lon, alt};
    const bool finite_in = plausible_all(place, 3);
    for (query_mode mode : {query_mode::within_window, query_mode::all_altitudes}) {
        elevation_result got = elevation(eng.tables, eng.settings, 0, mode, alt, lat, lon);
        elevation_result plain = elevation_scan(eng.tables, eng.settings, 0, mode, alt, lat, lon);
        elevation_result want =
            reference_elevation(eng.tables, eng.settings, 0, static_cast<int32_t>(mode), alt, lat, lon);
        FUZZ_CHECK(got.tests == plain.tests && same(got.height, plain.height) && got.hit == plain.hit &&
                       got.surface == plain.surface && got.patch == plain.patch,
                   "the indexed query differs from the engine's plain scan");
        FUZZ_CHECK(got.hit == (got.patch >= 0) && got.hit == (got.surface >= 0) && (got.hit || got.height == 0),
                   "the answer's hit, surface and patch disagree");
        FUZZ_CHECK(got.tests == want.tests, "the test count differs from the patches the walk examines");
        FUZZ_CHECK(close(got.height, want.height), "the height differs from the walk's");
        FUZZ_CHECK(got.tests <= patch_count(eng), "more tests than patches");
        if (finite_in) FUZZ_CHECK(std::isfinite(got.height), "an elevation is not finite");
    }
    FUZZ_CHECK(same(VSGetAbsElvLoc(planet_name, alt, lat, lon), elevation(eng.tables, eng.settings, 0, query_mode::within_window, alt, lat, lon).height),
               "VSGetAbsElvLoc differs from the mode 0 query");
    FUZZ_CHECK(same(VSGetAbsMaxElvLoc(planet_name, lat, lon), elevation(eng.tables, eng.settings, 0, query_mode::all_altitudes, 0, lat, lon).height),
               "VSGetAbsMaxElvLoc differs from the mode 1 query");

    maincalltyp mc{};
    std::strcpy(mc.pname, planet_name);
    std::strcpy(mc.cname, "C");
    mc.vhandle = 7;
    mc.lon = lon;
    mc.lat = lat;
    mc.alt = alt;
    mc.pcentre = v3typ{0, -(planet_radius + alt), 0};
    const mainrestyp* r = maincall(&mc);
    FUZZ_CHECK(r->status == 1 || r->status == 2, "maincall for a known planet and class answered status 0");
    FUZZ_CHECK(r->tests == reference_elevation(eng.tables, eng.settings, 0, 0, alt, lat, lon).tests, "maincall's test count is wrong");
    if (finite_in) {
        const double out[] = {r->td[0].x, r->td[0].y, r->td[0].z, r->td[1].x, r->td[1].y, r->td[1].z,
                              r->td[2].x, r->td[2].y, r->td[2].z, r->restalt, r->newsize, r->cogelev};
        FUZZ_CHECK(finite_all(out, 12), "maincall answered a value that is not finite");
        FUZZ_CHECK(std::isfinite(VSGetATL(7)), "VSGetATL is not finite");
    }
}

// The carrying class's triangles placed by hand at a pose as one fixed surface of a
// planet of their own, windows moved up by the carrier's altitude; false when a
// placed corner is not a finite number (nothing to compare with then).
bool place_by_hand(const carried_class& cls, const carrier_pose& pose, surface_tables& hand) {
    hand.planets = {planet_record{planet_name, planet_radius}};
    surface_record s;
    s.planet = 0;
    s.first = 0;
    for (int32_t d : cls.definitions) {
        const carried_definition& def = eng.carried.definitions[static_cast<size_t>(d)];
        for (int32_t i = def.first; i <= def.last; ++i) {
            const carried_patch& p = eng.carried.patches[static_cast<size_t>(i)];
            placed_corner corners[3];
            const vec3* local[3] = {&p.p0, &p.p1, &p.p2};
            for (int k = 0; k < 3; ++k) {
                corners[k].at = corners[k].spherical = place_on_carrier(pose, *local[k]);
                to_spherical(corners[k].spherical, planet_radius);
            }
            placement_values windows;
            windows.psa = p.psa + pose.altitude;
            windows.pea = p.pea + pose.altitude;
            patch_record placed;
            patch_box box;
            if (!make_patch(corners, windows, planet_radius, placed, box)) return false;
            hand.patches.push_back(placed);
            s.minlat = min2(s.minlat, box.minlat), s.maxlat = max2(s.maxlat, box.maxlat);
            s.minlon = min2(s.minlon, box.minlon), s.maxlon = max2(s.maxlon, box.maxlon);
            s.minalt = min2(s.minalt, box.minalt), s.maxalt = max2(s.maxalt, box.maxalt);
        }
    }
    s.last = static_cast<int32_t>(hand.patches.size()) - 1;
    hand.surfaces = {s};
    index_surfaces(hand);
    return true;
}

void check_carrier(const carrier_pose_case& pose_case) {
    if (eng.carried.classes.empty()) return;
    const carried_class& cls = eng.carried.classes[0];
    maincalltyp mc{};
    std::strcpy(mc.pname, planet_name);
    std::snprintf(mc.cname, sizeof mc.cname, "%s", cls.name.c_str());
    if (cls.name.size() >= static_cast<size_t>(qvnamelen)) return;  // the record cannot name it
    setfortyp sf = describe(2, 10);
    std::memcpy(sf.cname, mc.cname, sizeof sf.cname);
    setfor(&sf);
    mc.vhandle = 9;
    mc.lat = pose_case.lat;
    mc.lon = pose_case.lon;
    mc.alt = pose_case.alt;
    mc.pcentre = pose_case.centre;
    mc.heading = pose_case.heading;
    const mainrestyp* r = maincall(&mc);
    // Never on its own surfaces: the carrier meets the planet's alone.
    FUZZ_CHECK(r->tests == reference_elevation(eng.tables, eng.settings, 0, 0, mc.alt, mc.lat, mc.lon).tests,
               "a carrier was tested against its own surfaces");
    const auto found = eng.carried.pose_of.find(9);
    if (found == eng.carried.pose_of.end()) return;  // nothing to carry at this pose
    const carrier_pose& pose = eng.carried.poses[found->second];

    // A fixed patch's box of altitudes comes from its corners, widened by the planet's
    // radius: it holds the triangle only when the triangle is smaller than the
    // planet. A carried surface larger than its planet is compared no further.
    if (!(cls.index.reach < planet_radius)) return;
    surface_tables hand;
    if (!place_by_hand(cls, pose, hand)) return;
    const surface_tables no_planet_surfaces{{planet_record{planet_name, planet_radius}}, {}, {}, {}};
    const elevation_world carried_only{no_planet_surfaces, eng.carried, eng.settings};
    std::vector<uint32_t> members;
    for (int32_t d : cls.definitions)
        for (int32_t i = eng.carried.definitions[static_cast<size_t>(d)].first;
             i <= eng.carried.definitions[static_cast<size_t>(d)].last; ++i)
            members.push_back(static_cast<uint32_t>(i));
    const size_t n = hand.patches.size();
    for (size_t k = 0; k < 4 && k < n; ++k) {
        const patch_record& p = hand.patches[k * n / 4];
        vec3 mid = vscale(vadd(vadd(p.p0, p.p1), p.p2), 1.0 / 3);
        to_spherical(mid, planet_radius);
        for (double alt : {mid.z, mid.z + 2, pose.altitude})
            for (query_mode mode : {query_mode::within_window, query_mode::all_altitudes}) {
                const elevation_result fixed = elevation(hand, eng.settings, 0, mode, alt, mid.x, mid.y);
                const elevation_result carried = full_elevation(carried_only, 0, mode, alt, mid.x, mid.y);
                if (fixed.hit != carried.hit || !same(fixed.height, carried.height)) {
                    const double seen[] = {alt, mid.x, mid.y, static_cast<double>(mode), fixed.height, carried.height,
                                           static_cast<double>(fixed.hit), static_cast<double>(carried.hit)};
                    print_values("alt, lat, lon, mode, by hand, carried, hits", seen, 8);
                    FUZZ_CHECK(false, "a carried surface answers otherwise than its triangles placed by hand");
                }
                if (fixed.hit)
                    FUZZ_CHECK(members[static_cast<size_t>(fixed.patch)] == static_cast<uint32_t>(carried.patch) &&
                                   carried.carrier == 9,
                               "a carried surface names another triangle than its placed copy");
            }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enter_scratch_folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> parts = split_input(data, size, std::size(file_paths));
    remove_path("dravost");
    remove_path("meshes");
    for (size_t i = 0; i < parts.size(); ++i) put_file(file_paths[i], parts[i]);
    const std::string manifest = parts.size() > 1 ? parts[1] : std::string();

    release_engine(eng);
    initqv();
    VSRegVessel(7);
    const setfortyp sf = describe(2, 10);
    setfor(&sf);
    check_tables(split_lines(manifest).size(), patch_bound(manifest));

    // At the middle of a few patches (spread over the table), just above them and at
    // the sphere; then at fixed places: the base point, a pole, the date line, and
    // the altitude limit.
    const size_t n = eng.tables.patches.size();
    for (size_t k = 0; k < 6 && k < n; ++k) {
        const patch_record& p = eng.tables.patches[k * n / 6];
        vec3 mid = vscale(vadd(vadd(p.p0, p.p1), p.p2), 1.0 / 3);
        to_spherical(mid, planet_radius);
        query(mid.x, mid.y, mid.z);
        query(mid.x, mid.y, mid.z + 2);
        query(mid.x, mid.y, 0);
    }
    const double pi = 3.14159265358979323846;
    query(0, 0, 0);
    query(0.00005, -0.00005, 40);
    query(pi / 2, 0, 10);
    query(0, pi, 10);
    query(0, 0, eng.settings.altlimit);
    // A carrier level, turned, tilted, upside down and standing on its tail.
    const carrier_pose_case poses[] = {
        {0, 0, 5, {0, -(planet_radius + 5), 0}, 0},
        {0.00003, -0.00002, 40, {3, -(planet_radius + 40), 1}, 2.1},
        {-0.4, 1.2, 12, {0.3, 0.8, -0.5}, 4},
        {0.2, -2.9, 2, {0, 0, -1}, 1},
    };
    for (const carrier_pose_case& c : poses) check_carrier(c);
    return 0;
}
