// Surface definition files (see surface_definition.h): every key acts when its line
// is read, so placement keys must stand before the lines that make triangles.
#include "surface_definition.h"

#include "mesh_reader.h"
#include "patches.h"
#include "settings_text.h"
#include "surface_load.h"

namespace dravost {

namespace {

// Degrees to radians with pi/180 formed in extended precision.
double degrees(double d) { return static_cast<double>(d * (qv_pi / 180)); }

// The unit square at height 1 of the surface frame, as two triangles.
void add_block(surface_load& load) {
    static const vec3 corners[2][3] = {
        {{-0.5, -0.5, 1}, {-0.5, 0.5, 1}, {0.5, 0.5, 1}},
        {{-0.5, -0.5, 1}, {0.5, -0.5, 1}, {0.5, 0.5, 1}},
    };
    for (const auto& tri : corners) add_patch(load, tri);
}

// Carries out one line of a definition file; other keys are ignored. "mesh" and
// "!pstr(block)" make patches of their own and close an open hand-made triangle.
void carry_out(surface_load& load, const parsed_line& line) {
    const std::string& k = line.key;
    placement_values& pl = load.place;
    if (k == "base-lon") pl.baselon = degrees(line.fval);
    else if (k == "base-lat") pl.baselat = degrees(line.fval);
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
    } else if (k == "ROT") pl.rot = deg2rad(line.fval);
    else if (k == "psa") pl.psa = line.fval;
    else if (k == "pea") pl.pea = line.fval;
    else if (k == "!surface") pl.planetmode = false;
    else if (k == "!planet") pl.planetmode = true;
    else if (k == "mesh") {
        load.triangle_open = false;
        read_mesh(load, "meshes\\" + line.value + ".msh");
    } else if (k == "!pstr(block)") {
        load.triangle_open = false;
        add_block(load);
    } else if (k == "!pstr") {
        if (load.triangle_open) return;  // a second "!pstr" changes nothing
        load.triangle[0] = load.triangle[1] = load.triangle[2] = vec3{};
        load.triangle_open = true;
    } else if (k == "p0" || k == "p1" || k == "p2") {
        if (!load.triangle_open) return;  // no triangle open: nothing to set
        load.triangle[k[1] - '0'] = line.vec;
    } else if (k == "!pend") {
        if (!load.triangle_open) return;
        load.triangle_open = false;
        add_patch(load, load.triangle);
    }
}

surface_record load_lines(int32_t planet, double radius, const parsed_lines& lines,
                          std::vector<patch_record>& patches) {
    surface_load load;
    load.planet = planet;
    load.radius = radius;
    load.patches = &patches;
    load.surface.planet = planet;
    load.surface.first = static_cast<int32_t>(patches.size());
    for (const parsed_line& line : lines) carry_out(load, line);
    load.surface.last = static_cast<int32_t>(patches.size()) - 1;
    return load.surface;
}

}  // namespace

surface_record load_surface_text(int32_t planet, double radius, const std::string& text,
                                 std::vector<patch_record>& patches) {
    return load_lines(planet, radius, parse_text(text), patches);
}

surface_record load_surface_file(int32_t planet, double radius, const std::string& path,
                                 std::vector<patch_record>& patches) {
    return load_lines(planet, radius, parse_file(path), patches);
}

}  // namespace dravost
