// Reading a simulator mesh's geometry and writing it for the engine (see
// simulator_mesh.h).
#include "simulator_mesh.h"

#include "dravost/settings_text.h"
#include "number_text.h"
#include "simulator_text.h"

// A file without a line starting with "GROUPS" gives an empty mesh that is not marked truncated.
simulator_mesh read_simulator_mesh(const std::string& text) {
    const std::vector<std::string> lines = dravost::split_lines(text);
    simulator_mesh mesh;
    size_t at = 0;
    // This skips lines until one whose trimmed text begins with the word, and leaves `at` just
    // past it, so lines[at - 1] is the match. It is a prefix test, so "GEOMETRY" would match
    // "GEOM".
    auto next_starting = [&](const char* word) {
        const std::string w = word;
        while (at < lines.size())
            if (trim_blanks(lines[at++]).compare(0, w.size(), w) == 0) return true;
        return false;
    };
    if (!next_starting("GROUPS")) return mesh;
    double counts[2] = {0, 0};
    // substr(6) drops the six letters of "GROUPS" and reads the one number after them.
    read_numbers(trim_blanks(lines[at - 1]).substr(6), counts, 1);
    // Every group needs a line of its own: a count beyond the lines is cut to them.
    const double most = static_cast<double>(lines.size());
    // A count of 0 or below, or one that is not a number, gives no groups. "GROUPS 1e9" in a
    // 50-line file gives 50.
    const size_t groups = counts[0] > 0 ? static_cast<size_t>(counts[0] < most ? counts[0] : most) : 0;
    for (size_t g = 0; g < groups; ++g) {
        // When a GEOM line runs out, the mesh is marked truncated and the groups read so far are
        // kept.
        if (!next_starting("GEOM")) {
            mesh.truncated = true;
            break;
        }
        // The counts are reset so that a GEOM line without numbers means 0 vertices and 0
        // triangles, not the previous group's counts.
        counts[0] = counts[1] = 0;
        read_numbers(cut_comment(trim_blanks(lines[at - 1]).substr(4)), counts, 2);
        // Each count is capped by the lines left after the GEOM line, separately for vertices and
        // triangles.
        const double left = static_cast<double>(lines.size() - at);
        const size_t nv = counts[0] > 0 ? static_cast<size_t>(counts[0] < left ? counts[0] : left) : 0;
        const size_t nt = counts[1] > 0 ? static_cast<size_t>(counts[1] < left ? counts[1] : left) : 0;
        mesh_group group;
        size_t vertex_lines = 0, triangle_lines = 0;
        for (; vertex_lines < nv && at < lines.size(); ++vertex_lines) {
            double v[3] = {0, 0, 0};
            read_numbers(lines[at++], v, 3);
            group.vertices.push_back(dravost::vec3{v[0], v[1], v[2]});
        }
        for (; triangle_lines < nt && at < lines.size(); ++triangle_lines) {
            double v[3] = {-1, -1, -1};
            read_numbers(lines[at++], v, 3);
            std::array<int32_t, 3> t{};
            bool valid = true;
            for (size_t k = 0; k < 3; ++k) {
                // An index must lie in 0 up to the group's own vertex count. A fractional index is
                // cut by the cast, so 2.7 names vertex 2. A triangle with any bad index is dropped
                // and counted.
                valid = valid && v[k] >= 0 && v[k] < static_cast<double>(group.vertices.size());
                t[k] = valid ? static_cast<int32_t>(v[k]) : 0;
            }
            if (valid) group.triangles.push_back(t);
            else ++mesh.dropped_triangles;
        }
        // The comparison uses the counts as written, not the capped ones. "GEOM 10 4" with six
        // lines left reads six vertices and no triangles, so the mesh is marked truncated.
        if (static_cast<double>(vertex_lines) < counts[0] || static_cast<double>(triangle_lines) < counts[1])
            mesh.truncated = true;
        mesh.groups.push_back(std::move(group));
    }
    return mesh;
}

// The counts are written from the sizes actually held, so dropped triangles and cut groups still
// give a file whose counts match its lines. Every vertex gets the normal 0 1 0, straight up along
// y.
std::string write_engine_mesh(const simulator_mesh& mesh) {
    std::string out = "MSHX1\r\nGROUPS " + std::to_string(mesh.groups.size()) + "\r\n";
    for (const mesh_group& g : mesh.groups) {
        out += "GEOM " + std::to_string(g.vertices.size()) + " " + std::to_string(g.triangles.size()) + "\r\n";
        // The engine wants a blank after the third number: a normal follows.
        for (const dravost::vec3& v : g.vertices)
            out += metres_text(v.x) + " " + metres_text(v.y) + " " + metres_text(v.z) + " 0 1 0\r\n";
        for (const auto& t : g.triangles)
            out += std::to_string(t[0]) + " " + std::to_string(t[1]) + " " + std::to_string(t[2]) + "\r\n";
    }
    return out;
}

int32_t triangle_count(const simulator_mesh& mesh) {
    size_t n = 0;
    for (const mesh_group& g : mesh.groups) n += g.triangles.size();
    // The sum over all groups is narrowed to int32_t.
    return static_cast<int32_t>(n);
}
