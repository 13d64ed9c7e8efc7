// Surface definition files (see surface_definition.h): every key acts when its line
// is read, so placement keys must stand before the lines that make triangles.
#include "load/surface_definition.h"

#include <iterator>

#include "dravost/definition_format.h"
#include "dravost/paths.h"
#include "dravost/settings_text.h"
#include "load/mesh_reader.h"
#include "load/patches.h"
#include "load/surface_load.h"

namespace dravost {

namespace {

// Tells the sink of a line of the definition file that the loader skips or that
// makes a triangle it skips. Callers ask wants_problems first, so that no text is
// made without a sink.
void report_line(const surface_load& load, load_problem_kind kind, const std::string& message) {
    report_problem(load.sink, load_problem{kind, load.file ? *load.file : std::string(), load.line, {}, message});
}

void report_stray(const surface_load& load, const std::string& key) {
    if (wants_problems(load.sink))
        report_line(load, load_problem_kind::stray_corner,
                    "\"" + key + "\" with no triangle open (\"!pstr\" opens one): the engine ignores the line");
}

// A triangle of the file's own lines: placed and added when its corners are finite.
// A sink hears of one of zero area (the engine keeps it, but no line crosses it)
// and of one that is skipped.
void add_written_patch(surface_load& load, const vec3 corners[3], const char* what) {
    if (wants_problems(load.sink) && has_zero_area(corners))
        report_line(load, load_problem_kind::degenerate_triangle,
                    std::string(what) + " has zero area: no vessel can stand on it");
    if (!add_patch(load, corners) && wants_problems(load.sink))
        report_line(load, load_problem_kind::degenerate_triangle,
                    std::string(what) + " is skipped: a corner placed on the planet is not a finite number");
}

// The unit square at height 1 of the surface frame, as two triangles.
void add_block(surface_load& load) {
    static const vec3 corners[2][3] = {
        {{-0.5, -0.5, 1}, {-0.5, 0.5, 1}, {0.5, 0.5, 1}},
        {{-0.5, -0.5, 1}, {0.5, -0.5, 1}, {0.5, 0.5, 1}},
    };
    for (const auto& tri : corners) add_written_patch(load, tri, "a triangle of the block");
}

// The handlers of the keys, one for each entry of the format's table and in its
// order; every handler acts when its line is read. "mesh" and "!pstr(block)" make
// patches of their own and close an open hand-made triangle.
using key_handler = void (*)(surface_load& load, const parsed_line& line);

void set_base_lon(surface_load& load, const parsed_line& line) {
    load.place.baselon = base_degrees_to_radians(line.fval);
}
void set_base_lat(surface_load& load, const parsed_line& line) {
    load.place.baselat = base_degrees_to_radians(line.fval);
}
void set_x_off(surface_load& load, const parsed_line& line) { load.place.xoff = line.fval; }
void set_y_off(surface_load& load, const parsed_line& line) { load.place.yoff = line.fval; }
void set_palt(surface_load& load, const parsed_line& line) { load.place.palt = line.fval; }
void set_pos(surface_load& load, const parsed_line& line) {
    load.place.xoff = line.vec.x;
    load.place.palt = line.vec.y;
    load.place.yoff = line.vec.z;
}
void set_scale(surface_load& load, const parsed_line& line) {
    load.place.scalex = line.vec.x;
    load.place.scalez = line.vec.y;
    load.place.scaley = line.vec.z;
}
void set_rot(surface_load& load, const parsed_line& line) { load.place.rot = degrees_to_radians(line.fval); }
void set_psa(surface_load& load, const parsed_line& line) { load.place.psa = line.fval; }
void set_pea(surface_load& load, const parsed_line& line) { load.place.pea = line.fval; }
void surface_mode(surface_load& load, const parsed_line&) { load.place.planetmode = false; }
void planet_mode(surface_load& load, const parsed_line&) { load.place.planetmode = true; }
void place_mesh(surface_load& load, const parsed_line& line) {
    load.triangle_open = false;
    const std::string path = mesh_path(line.value);
    note_consulted(load.consulted, path);
    read_mesh(load, path);
}
void place_block(surface_load& load, const parsed_line&) {
    load.triangle_open = false;
    add_block(load);
}
void open_triangle(surface_load& load, const parsed_line&) {
    if (load.triangle_open) return;  // a second "!pstr" changes nothing
    load.triangle[0] = load.triangle[1] = load.triangle[2] = vec3{};
    load.triangle_open = true;
}
void set_corner(surface_load& load, const parsed_line& line) {
    if (!load.triangle_open) {  // no triangle open: nothing to set
        report_stray(load, line.key);
        return;
    }
    load.triangle[line.key[1] - '0'] = line.vec;
}
void close_triangle(surface_load& load, const parsed_line& line) {
    if (!load.triangle_open) {
        report_stray(load, line.key);
        return;
    }
    load.triangle_open = false;
    add_written_patch(load, load.triangle, "the triangle this \"!pend\" closes");
}

void set_class(surface_load& load, const parsed_line& line) {
    if (++load.class_lines > 1 && wants_problems(load.sink))
        report_line(load, load_problem_kind::repeated_class,
                    "a second \"class\" line: the last one counts (\"" + line.value + "\")");
    load.class_name = line.value;
    load.class_line = load.line;
}
void set_sphere_heights(surface_load& load, const parsed_line&) { load.surface.on_sphere = true; }

struct key_action {
    definition_key key;
    key_handler handler;
};
constexpr key_action actions[] = {
    {definition_key::base_lon, set_base_lon},     {definition_key::base_lat, set_base_lat},
    {definition_key::x_off, set_x_off},           {definition_key::y_off, set_y_off},
    {definition_key::palt, set_palt},             {definition_key::pos, set_pos},
    {definition_key::scale, set_scale},           {definition_key::rot, set_rot},
    {definition_key::psa, set_psa},               {definition_key::pea, set_pea},
    {definition_key::surface_mode, surface_mode}, {definition_key::planet_mode, planet_mode},
    {definition_key::mesh, place_mesh},           {definition_key::block, place_block},
    {definition_key::triangle_start, open_triangle}, {definition_key::corner0, set_corner},
    {definition_key::corner1, set_corner},        {definition_key::corner2, set_corner},
    {definition_key::triangle_end, close_triangle},
    {definition_key::carrier_class, set_class},   {definition_key::sphere_heights, set_sphere_heights},
};

constexpr bool one_action_per_key() {
    if (std::size(actions) != definition_key_count) return false;
    for (size_t i = 0; i < definition_key_count; ++i)
        if (actions[i].key != definition_keys[i].key) return false;
    return true;
}
static_assert(one_action_per_key(), "every key of the format has its handler, in the table's order");

// Whether a key means something in the folder being loaded.
bool counts_here(const definition_key_entry& e, const surface_load& load) {
    if (e.folders == key_folders::planets_only) return !load.place.carried;
    if (e.folders == key_folders::vessels_only) return load.place.carried;
    return true;
}

// Carries out one line of a definition file; keys the format lacks are ignored, and
// so are keys that mean nothing in the file's folder (a sink hears of those).
void carry_out(surface_load& load, const parsed_line& line) {
    const definition_key_entry* e = find_definition_key(line.key);
    if (!e) return;
    if (!counts_here(*e, load)) {
        if (wants_problems(load.sink))
            report_line(load, load_problem_kind::not_for_here,
                        "\"" + line.key + "\" means nothing " +
                            (load.place.carried ? "on a surface a vessel carries" : "on a planet's surface") +
                            ": the engine ignores the line");
        return;
    }
    actions[static_cast<size_t>(e->key)].handler(load, line);
}

surface_load load_lines(int32_t planet, double radius, const parsed_lines& lines, patch_table& patches,
                        const load_sink& sink, const std::string* file, bool carried,
                        consulted_files* consulted = nullptr) {
    surface_load load;
    load.place.carried = carried;
    load.planet = planet;
    load.radius = radius;
    load.patches = &patches;
    load.sink = sink;
    load.file = file;
    load.consulted = consulted;
    load.surface.planet = planet;
    load.surface.first = static_cast<int32_t>(patches.size());
    for (const parsed_line& line : lines) {
        load.line = line.line;
        carry_out(load, line);
    }
    settle_bounds(load);
    load.surface.last = static_cast<int32_t>(patches.size()) - 1;
    return load;
}

carried_definition carried_of(const surface_load& load) {
    carried_definition d;
    d.class_name = load.class_name;
    d.class_lines = load.class_lines;
    d.class_line = load.class_line;
    d.first = load.surface.first;
    d.last = load.surface.last;
    return d;
}

}  // namespace

surface_record load_surface_text(int32_t planet, double radius, const std::string& text,
                                 patch_table& patches) {
    return load_lines(planet, radius, parse_text(text), patches, load_sink{}, nullptr, false).surface;
}

surface_record load_surface_file(int32_t planet, double radius, const std::string& path,
                                 patch_table& patches, const load_sink& sink, consulted_files* consulted) {
    return load_lines(planet, radius, parse_file(path), patches, sink, &path, false, consulted).surface;
}

carried_definition load_carried_text(const std::string& text, patch_table& patches) {
    return carried_of(load_lines(0, 0, parse_text(text), patches, load_sink{}, nullptr, true));
}

carried_definition load_carried_file(const std::string& path, patch_table& patches, const load_sink& sink) {
    carried_definition d = carried_of(load_lines(0, 0, parse_file(path), patches, sink, &path, true));
    d.file = path;
    if (d.class_name.empty() && wants_problems(sink))
        report_problem(sink, load_problem{load_problem_kind::no_class, path, d.class_line, {},
                                          d.class_lines == 0 ? "has no \"class\" line: no vessel carries its triangles"
                                                             : "its \"class\" line names no class: no vessel carries its triangles"});
    return d;
}

}  // namespace dravost
