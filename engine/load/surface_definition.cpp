// Surface definition files (see surface_definition.h): every key acts when its line
// is read, so placement keys must stand before the lines that make triangles.
#include "load/surface_definition.h"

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

// Carries out one line of a definition file; other keys are ignored. "mesh" and
// "!pstr(block)" make patches of their own and close an open hand-made triangle.
void carry_out(surface_load& load, const parsed_line& line) {
    const std::string& k = line.key;
    placement_values& pl = load.place;
    if (k == "base-lon") pl.baselon = base_degrees_to_radians(line.fval);
    else if (k == "base-lat") pl.baselat = base_degrees_to_radians(line.fval);
    else if (k == "x-off") pl.xoff = line.fval;
    else if (k == "y-off") pl.yoff = line.fval;
    else if (k == "palt") pl.palt = line.fval;
    else if (k == "POS") {
        pl.xoff = line.vec.x;
        pl.palt = line.vec.y;
        pl.yoff = line.vec.z;
    } else if (k == "SCALE") {
        pl.scalex = line.vec.x;
        pl.scalez = line.vec.y;
        pl.scaley = line.vec.z;
    } else if (k == "ROT") pl.rot = degrees_to_radians(line.fval);
    else if (k == "psa") pl.psa = line.fval;
    else if (k == "pea") pl.pea = line.fval;
    else if (k == "!surface") pl.planetmode = false;
    else if (k == "!planet") pl.planetmode = true;
    else if (k == "mesh") {
        load.triangle_open = false;
        read_mesh(load, mesh_path(line.value));
    } else if (k == "!pstr(block)") {
        load.triangle_open = false;
        add_block(load);
    } else if (k == "!pstr") {
        if (load.triangle_open) return;  // a second "!pstr" changes nothing
        load.triangle[0] = load.triangle[1] = load.triangle[2] = vec3{};
        load.triangle_open = true;
    } else if (k == "p0" || k == "p1" || k == "p2") {
        if (!load.triangle_open) {  // no triangle open: nothing to set
            report_stray(load, k);
            return;
        }
        load.triangle[k[1] - '0'] = line.vec;
    } else if (k == "!pend") {
        if (!load.triangle_open) {
            report_stray(load, k);
            return;
        }
        load.triangle_open = false;
        add_written_patch(load, load.triangle, "the triangle this \"!pend\" closes");
    }
}

surface_record load_lines(int32_t planet, double radius, const parsed_lines& lines,
                          patch_table& patches, const load_sink& sink, const std::string* file) {
    surface_load load;
    load.planet = planet;
    load.radius = radius;
    load.patches = &patches;
    load.sink = sink;
    load.file = file;
    load.surface.planet = planet;
    load.surface.first = static_cast<int32_t>(patches.size());
    for (const parsed_line& line : lines) {
        load.line = line.line;
        carry_out(load, line);
    }
    load.surface.last = static_cast<int32_t>(patches.size()) - 1;
    return load.surface;
}

}  // namespace

surface_record load_surface_text(int32_t planet, double radius, const std::string& text,
                                 patch_table& patches) {
    return load_lines(planet, radius, parse_text(text), patches, load_sink{}, nullptr);
}

surface_record load_surface_file(int32_t planet, double radius, const std::string& path,
                                 patch_table& patches, const load_sink& sink) {
    return load_lines(planet, radius, parse_file(path), patches, sink, &path);
}

}  // namespace dravost
