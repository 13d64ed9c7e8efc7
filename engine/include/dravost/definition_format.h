// The surface definition file format in one table: every key, the value it takes,
// what it does and where it counts. The engine's loader carries out lines by it,
// qvcheck checks them by it and qvbase writes them by it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace dravost {

// Every key of a definition file, in the order of the table. A new key is one more
// entry here and in the table, and its handler in the loader.
enum class definition_key : uint8_t {
    base_lon,
    base_lat,
    x_off,
    y_off,
    palt,
    pos,
    scale,
    rot,
    psa,
    pea,
    surface_mode,
    planet_mode,
    mesh,
    block,
    triangle_start,
    corner0,
    corner1,
    corner2,
    triangle_end,
    carrier_class,
    sphere_heights,
};

// What the text after "=" is read as. Every line's value is read in each view; the
// key decides which one counts.
enum class value_kind : uint8_t {
    none,    // the key stands alone; a value is ignored
    number,  // one number
    vector,  // three numbers, "x, y, z" (or separated by blanks)
    text,    // a name, taken as written
};

// What the key does to the file being loaded.
enum class key_role : uint8_t {
    placement,        // sets a value the triangles made after it are placed with
    makes_triangles,  // makes triangles of its own; drops a hand-made triangle left open
    opens_triangle,   // opens a hand-made triangle ("!pstr")
    sets_corner,      // sets a corner of the open hand-made triangle
    closes_triangle,  // closes the open hand-made triangle and makes it
    whole_surface,    // says something of the whole surface, wherever it stands in the file
};

// Where the key counts. Keys compare exactly (letter case included); a key the table
// lacks is ignored, as is a key standing where it does not count.
enum class key_place : uint8_t {
    anywhere,
    in_open_triangle,  // only between "!pstr" and "!pend"; the loader ignores it elsewhere
};

// Which folders the key means something in: a planet's, the Vessels folder (surfaces
// carried by vessels, in the vessel's own frame), or both. Elsewhere the loader
// ignores it.
enum class key_folders : uint8_t {
    both,
    planets_only,
    vessels_only,
};

struct definition_key_entry {
    definition_key key;
    std::string_view name;  // as written in the files
    value_kind kind;
    key_role role;
    key_place place;
    int32_t write_decimals;  // decimals a writer keeps for each number (0 where no number)
    const char* meaning;     // one line, fit for a message of the checking tool
    key_folders folders = key_folders::both;
};

// The table, in the order of definition_key. Base angles are written to 1e-10
// degree (a hundredth of a millimetre on the Earth); lengths, factors and turns to
// a millionth.
inline constexpr definition_key_entry definition_keys[] = {
    {definition_key::base_lon, "base-lon", value_kind::number, key_role::placement, key_place::anywhere, 10,
     "longitude of the surface frame's origin, degrees east", key_folders::planets_only},
    {definition_key::base_lat, "base-lat", value_kind::number, key_role::placement, key_place::anywhere, 10,
     "latitude of the surface frame's origin, degrees north", key_folders::planets_only},
    {definition_key::x_off, "x-off", value_kind::number, key_role::placement, key_place::anywhere, 6,
     "shift along the frame's x axis (toward decreasing latitude), metres"},
    {definition_key::y_off, "y-off", value_kind::number, key_role::placement, key_place::anywhere, 6,
     "shift along the frame's y axis (toward increasing longitude), metres"},
    {definition_key::palt, "palt", value_kind::number, key_role::placement, key_place::anywhere, 6,
     "height of the triangles above the planet's mean radius, metres"},
    {definition_key::pos, "POS", value_kind::vector, key_role::placement, key_place::anywhere, 6,
     "x-off, palt and y-off at once: \"x, height, y\" in metres"},
    {definition_key::scale, "SCALE", value_kind::vector, key_role::placement, key_place::anywhere, 6,
     "factors the corners are scaled by: \"x, height, y\""},
    {definition_key::rot, "ROT", value_kind::number, key_role::placement, key_place::anywhere, 6,
     "turn of the corners about the frame's up axis, degrees"},
    {definition_key::psa, "psa", value_kind::number, key_role::placement, key_place::anywhere, 6,
     "lowest vessel altitude the triangles count for, metres"},
    {definition_key::pea, "pea", value_kind::number, key_role::placement, key_place::anywhere, 6,
     "highest vessel altitude the triangles count for, metres"},
    {definition_key::surface_mode, "!surface", value_kind::none, key_role::placement, key_place::anywhere, 0,
     "corners are metres in the surface frame (the default)"},
    {definition_key::planet_mode, "!planet", value_kind::none, key_role::placement, key_place::anywhere, 0,
     "corners are planet-centred, in planet radii; the other placement keys stop counting",
     key_folders::planets_only},
    {definition_key::mesh, "mesh", value_kind::text, key_role::makes_triangles, key_place::anywhere, 0,
     "places the triangles of the mesh file meshes\\<name>.msh"},
    {definition_key::block, "!pstr(block)", value_kind::none, key_role::makes_triangles, key_place::anywhere, 0,
     "places a unit square at height 1 as two triangles"},
    {definition_key::triangle_start, "!pstr", value_kind::none, key_role::opens_triangle, key_place::anywhere, 0,
     "opens a hand-made triangle, its corners at 0, 0, 0"},
    {definition_key::corner0, "p0", value_kind::vector, key_role::sets_corner, key_place::in_open_triangle, 6,
     "first corner of the open triangle: \"x, y, height\" in the surface frame"},
    {definition_key::corner1, "p1", value_kind::vector, key_role::sets_corner, key_place::in_open_triangle, 6,
     "second corner of the open triangle: \"x, y, height\" in the surface frame"},
    {definition_key::corner2, "p2", value_kind::vector, key_role::sets_corner, key_place::in_open_triangle, 6,
     "third corner of the open triangle: \"x, y, height\" in the surface frame"},
    {definition_key::triangle_end, "!pend", value_kind::none, key_role::closes_triangle, key_place::in_open_triangle,
     0, "closes the open triangle and places it"},
    {definition_key::carrier_class, "class", value_kind::text, key_role::whole_surface, key_place::anywhere, 0,
     "the vessel class that carries the surface (the last such line counts)", key_folders::vessels_only},
    {definition_key::sphere_heights, "!sphere", value_kind::none, key_role::whole_surface, key_place::anywhere, 0,
     "heights are above the planet's mean sphere, not above the ground under each vessel",
     key_folders::planets_only},
};
inline constexpr size_t definition_key_count = std::size(definition_keys);

// The entry of a key as written in a file (compared exactly); null when none.
const definition_key_entry* find_definition_key(std::string_view name);
// The entry of a key.
const definition_key_entry& definition_key_info(definition_key key);

// A number as a definition file holds it: fixed-point with the given decimals (the
// number reader takes no capital exponent), trailing zeros dropped, never "-0".
std::string definition_number(double value, int32_t decimals);

// One line of a definition file, without its line end: the key, and for a key that
// takes a value " = " and the value in its kind's form with the key's decimals. A
// value of another kind than the key's is not written.
std::string definition_line(definition_key key);
std::string definition_line(definition_key key, double number);
std::string definition_line(definition_key key, double x, double y, double z);
std::string definition_line(definition_key key, const std::string& text);

}  // namespace dravost
