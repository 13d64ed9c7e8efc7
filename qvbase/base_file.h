// A surface base of the simulator as its base file describes it: the header items
// (name, location, whether objects are lowered to the sphere) and the object list,
// read the way the simulator reads them, including where and why a list ends early.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "dravost/geometry.h"

enum class object_type : uint8_t {
    block, hangar, hangar2, hangar3, tank, lpad1, lpad2, lpad2a, runway, runwaylights,
    beaconarray, mesh, train1, train2, solarplant,
};
constexpr int object_type_count = 15;
// The type's word in a base file ("BLOCK", "LPAD2A", ...).
const char* object_type_word(object_type type);

// One section of a runway: its share of the END1-END2 length and how many equal
// pieces it is drawn in.
struct runway_section {
    bool given = false;
    int pieces = 1;
    double share = 0;
};

// One object as read. Points and sizes are in the base frame's order x (south),
// y (up), z (east), in metres; angles in degrees.
struct base_object {
    object_type type = object_type::block;
    int32_t line = 0;  // the line of its type word, from 1
    dravost::vec3 pos;
    dravost::vec3 scale{1, 1, 1};
    double rot = 0;
    double roof_height = -1;  // HANGAR2 ROOFH; outside 0..height: half the height
    int sides = 12;           // TANK NSTEP
    dravost::vec3 end1, end2; // RUNWAY, TRAIN1, TRAIN2
    double width = 20;        // RUNWAY: full width
    int section_count = 0;    // RUNWAY NRWSEG
    std::vector<runway_section> sections;
    double train_height = 11; // TRAIN2 HEIGHT
    std::string mesh_file;    // MESH FILE
    bool wrap_to_surface = false;
};

struct base_file {
    std::string name;     // empty when the file has no Name item
    double lon = 0, lat = 0;  // degrees, from Location (longitude first)
    bool location_given = false;
    bool map_to_sphere = false;
    std::vector<base_object> objects;
    // Where the object list ended before its END_OBJECTLIST line, and why; 0 when it
    // did not (or there is no list).
    int32_t list_cut_line = 0;
    std::string list_cut_reason;
};

// True when the first line that is not blank starts with BASE-V2.0: the simulator
// takes only such files of a planet's base folder as bases.
bool is_base_file(const std::string& text);
// The base a file's text describes.
base_file read_base_file(const std::string& text);
