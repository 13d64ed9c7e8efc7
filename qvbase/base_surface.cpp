// A base's definition file and mesh files (see base_surface.h). The file sets the
// base frame once, then for each object its POS, ROT and altitude window before
// its triangles, which the engine places with the values in force at each line.
#include "base_surface.h"

#include "dravost/definition_format.h"

namespace {

const char* const eol = "\r\n";

// A text fit for a comment line: printable ASCII, without the braces that would
// open a comment spanning lines.
std::string comment_text(const std::string& s) {
    std::string out;
    for (char c : s) out += (c >= 32 && c < 127 && c != '{' && c != '}') ? c : '?';
    return out;
}

using dravost::definition_key;
using dravost::definition_line;

void write_object(std::string& out, const base_object& o, const object_solid& s, const std::string& mesh_name) {
    out += std::string("; line ") + std::to_string(o.line) + ": " + object_type_word(o.type) + eol;
    out += definition_line(definition_key::pos, s.pos.x, s.pos.y, s.pos.z) + eol;
    out += definition_line(definition_key::rot, s.rot) + eol;
    out += definition_line(definition_key::psa, s.top - window_below_top) + eol;
    out += definition_line(definition_key::pea, s.top + window_above_top) + eol;
    if (!mesh_name.empty()) {
        out += definition_line(definition_key::mesh, mesh_name) + eol;
        return;
    }
    static const definition_key corners[3] = {definition_key::corner0, definition_key::corner1,
                                              definition_key::corner2};
    for (const frame_triangle& t : s.triangles) {
        out += definition_line(definition_key::triangle_start) + eol;
        for (size_t k = 0; k < 3; ++k) out += definition_line(corners[k], t[k].x, t[k].y, t[k].z) + eol;
        out += definition_line(definition_key::triangle_end) + eol;
    }
}

}  // namespace

base_conversion convert_base(const base_file& base, double radius, const std::string& source,
                             const std::string& mesh_prefix, const mesh_source& meshes) {
    base_conversion result;
    std::string& out = result.definition;
    out += "; Made by qvbase from " + comment_text(source) + " (base \"" + comment_text(base.name) + "\"): the solid" +
           eol + "; tops of its objects. qvbase replaces this file on every run; qvbase --remove removes it." + eol;
    out += definition_line(definition_key::base_lon, base.lon) + eol;
    out += definition_line(definition_key::base_lat, base.lat) + eol;
    const base_frame frame{radius, base.map_to_sphere};
    for (const base_object& o : base.objects) {
        object_conversion c = convert_object(o, frame, meshes);
        object_report r{o.type, o.line, c.outcome, c.reason, 0};
        if (c.outcome == conversion_outcome::converted) {
            std::string mesh_name;
            if (o.type == object_type::mesh) {
                mesh_name = mesh_prefix + std::to_string(o.line);
                result.meshes.push_back(mesh_output{mesh_name, write_engine_mesh(c.solid.mesh)});
                r.triangles = triangle_count(c.solid.mesh);
            } else {
                r.triangles = static_cast<int32_t>(c.solid.triangles.size());
            }
            write_object(out, o, c.solid, mesh_name);
            result.triangles += r.triangles;
        }
        result.objects.push_back(r);
    }
    return result;
}
