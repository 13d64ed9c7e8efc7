// The mesh file reader (see mesh_reader.h). Real mesh files indent their numbers,
// align columns with several blanks or tabs, end vertex lines right after the third
// number and put comments after the last one, so lines are split at runs of blanks
// and tabs. The counts a file states are not trusted: reading stops at the end of
// the file and nothing is set aside for lines the file cannot hold. The file is
// read in blocks and its lines parsed where they lie; each vertex is placed on the
// planet once, however many triangles share it.
#include "load/mesh_reader.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "dravost/numbers.h"
#include "file_system.h"
#include "load/mesh_numbers.h"
#include "load/patches.h"
#include "text/line_reader.h"

namespace dravost {

namespace {

// The shortest line a vertex or a triangle can take ("0 0 0" and its line end):
// what a file can hold of either is bounded by its bytes over this.
constexpr uint64_t shortest_line = 6;

// A field of a line: the text between two runs of blanks and tabs.
struct field {
    const char* begin = nullptr;
    const char* end = nullptr;
};

// The fields after a comment's start are empty.
void end_fields(field* out, int from, int want, const char* at) {
    for (int k = from; k < want; ++k) out[k] = field{at, at};
}

// The first `want` fields of a line from `from` on; those the line lacks are
// empty. A ";" starts a comment, also when it is stuck to a number's end ("0;"), so
// the fields end there.
void split_fields(std::string_view line, size_t from, field* out, int want) {
    const char* p = line.data() + std::min(from, line.size());
    const char* const end = line.data() + line.size();
    for (int k = 0; k < want; ++k) {
        while (p != end && (*p == ' ' || *p == '\t')) ++p;
        const char* start = p;
        while (p != end && *p != ' ' && *p != '\t' && *p != ';') ++p;
        out[k] = field{start, p};
        if (p != end && *p == ';') end_fields(out, k + 1, want, p);
        if (p != end && *p == ';') return;
    }
}

// The first three fields of a line read in one pass, when each is a number of the
// ordinary kind (read_plain_mesh_number or _int); false when a field is missing or
// of another kind, and the line is then read field by field.
template <class T, class Reader> bool read_three_plain(std::string_view line, T out[3], Reader read) {
    const char* p = line.data();
    const char* const end = p + line.size();
    for (int k = 0; k < 3; ++k) {
        while (p != end && (*p == ' ' || *p == '\t')) ++p;
        if (p == end || *p == ';' || !read(p, end, out[k])) return false;
    }
    return true;
}

bool starts_with(std::string_view line, std::string_view word) { return line.substr(0, word.size()) == word; }

// Skips to the line that begins with the word; false at the end of the text.
bool find_line(line_reader& lines, std::string_view word, std::string_view& line) {
    while (lines.next(line))
        if (starts_with(line, word)) return true;
    return false;
}

// Room for `count` more records in a table of `size` and `capacity`, at most what
// the rest of the file can hold, grown by half at least so that many small groups
// do not copy the table every time: the total to reserve, or 0 when there is room.
size_t room_for(size_t size, size_t capacity, int32_t count, uint64_t bytes_left) {
    const uint64_t possible = std::min<uint64_t>(count > 0 ? static_cast<uint64_t>(count) : 0,
                                                 bytes_left / shortest_line + 1);
    const size_t wanted = size + static_cast<size_t>(possible);
    if (wanted <= capacity) return 0;
    return std::max(wanted, capacity + capacity / 2);
}

// A group's vertices: the corners from `first` on in the corner table.
struct group_vertices {
    uint32_t first = 0;
    int64_t count = 0;
    bool all_finite = true;  // every one may be a patch's corner (corner_is_finite)
};

// A vertex of the group as placing it gave it.
placed_corner placed_vertex(const surface_load& load, uint32_t k) {
    const patch_table& table = *load.patches;
    placed_corner c{table.corner(k), table.corner(k)};
    if (table.has_spherical(k))
        c.spherical = table.spherical(k);
    else if (!load.place.carried)
        to_spherical(c.spherical, load.radius);
    return c;
}

// What a sink is told of a mesh file, and what telling it needs: the file's path,
// the group being read and the line that announced the groups, and the group's
// vertices as written (before placement) to find triangles of zero area. Kept only
// when a sink listens.
struct mesh_report {
    bool on = false;
    const std::string* path = nullptr;
    int32_t group = 0, groups = 0;
    uint64_t groups_line = 0;
    std::vector<vec3> written;
};

void tell(const surface_load& load, const mesh_report& report, uint64_t line, load_problem_kind kind,
          std::string message) {
    report_problem(load.sink, load_problem{kind, *report.path, static_cast<int32_t>(line), {}, std::move(message)});
}

std::string group_name(const mesh_report& report) { return "group " + std::to_string(report.group + 1); }

// What a sink hears: the file ended before a count was reached (the GROUPS line's,
// or a group's vertices or triangles).
void tell_groups_missing(const surface_load& load, const mesh_report& report) {
    tell(load, report, report.groups_line, load_problem_kind::truncated_mesh,
         "GROUPS announces " + std::to_string(report.groups) + " groups, the file ends after " +
             std::to_string(report.group));
}

void tell_group_cut(const surface_load& load, const mesh_report& report, uint64_t geom_line, const char* what,
                    int32_t announced, int32_t read, const char* outcome) {
    tell(load, report, geom_line, load_problem_kind::truncated_mesh,
         group_name(report) + " announces " + std::to_string(announced) + " " + what + ", the file ends after " +
             std::to_string(read) + outcome);
}

// A triangle line naming a vertex the group does not have.
void tell_bad_index(const surface_load& load, const mesh_report& report, uint64_t line, int32_t bad, int64_t count) {
    tell(load, report, line, load_problem_kind::bad_index,
         "a triangle names vertex " + std::to_string(bad) + ", but " + group_name(report) + " has " +
             std::to_string(count) + " vertices (0 to " + std::to_string(count - 1) + "): the triangle is skipped");
}

// Adds a triangle's patch, telling the sink when the triangle as written has no
// area and when it is skipped because a placed corner is not a finite number.
void add_told_patch(surface_load& load, const mesh_report& report, uint64_t line, const uint32_t index[3],
                    const placed_corner corners[3], const vec3 written[3]) {
    if (has_zero_area(written))
        tell(load, report, line, load_problem_kind::degenerate_triangle,
             "a triangle of zero area: no vessel can stand on it");
    if (!add_shared_patch(load, index, corners))
        tell(load, report, line, load_problem_kind::degenerate_triangle,
             "a triangle is skipped: a corner placed on the planet is not a finite number");
}

// A group's vertex lines, each vertex placed on the planet once and added to the
// corner table. False when the file ran out.
bool read_vertices(surface_load& load, line_reader& lines, int32_t count, uint64_t geom_line,
                   group_vertices& vertices, mesh_report& report) {
    // Every finished patch of the group is placed with the same values: the file's,
    // or in planet mode those of a body given in radii.
    const placement_values values =
        load.place.planetmode ? planet_mode_values(load.place, load.radius) : load.place;
    const corner_placement placement = prepare_placement(values, load.radius);
    patch_table& table = *load.patches;
    vertices.first = static_cast<uint32_t>(table.corner_count());
    vertices.count = 0;
    vertices.all_finite = true;
    report.written.clear();
    if (const size_t room = room_for(table.corner_count(), table.corner_capacity(), count, lines.remaining()))
        table.reserve(table.size(), room);
    std::string_view line;
    field f[3];
    for (int32_t k = 0; k < count; ++k) {
        if (!lines.next(line)) {
            if (report.on) tell_group_cut(load, report, geom_line, "vertices", count, k, ": the group adds no triangles");
            return false;
        }
        long double n[3];
        if (!read_three_plain(line, n, read_plain_mesh_number)) {
            split_fields(line, 0, f, 3);
            for (int j = 0; j < 3; ++j) n[j] = read_mesh_number(f[j].begin, f[j].end);
        }
        // Mesh order is x, vertical, y; the surface frame's is x, y, vertical.
        const vec3 v = mkvec(static_cast<double>(n[0]), static_cast<double>(n[2]), static_cast<double>(n[1]));
        const placed_corner placed = locate_mesh_corner(placement, v);
        table.add_corner(placed.at, placed.spherical);
        vertices.all_finite = vertices.all_finite && corner_is_finite(placed.at);
        ++vertices.count;
        if (report.on) report.written.push_back(v);
    }
    return true;
}

// A group's triangle lines, each becoming a patch when its three indices name
// vertices of the group. False when the file ran out.
bool read_triangles(surface_load& load, line_reader& lines, int32_t count, uint64_t geom_line,
                    const group_vertices& vertices, const mesh_report& report) {
    patch_table& table = *load.patches;
    if (const size_t room = room_for(table.size(), table.capacity(), count, lines.remaining()))
        table.reserve(room, table.corner_count());
    const int64_t known = vertices.count;
    auto names_vertex = [&](int32_t i) { return i >= 0 && i < known; };
    std::string_view line;
    field f[3];
    for (int32_t k = 0; k < count; ++k) {
        if (!lines.next(line)) {
            if (report.on) tell_group_cut(load, report, geom_line, "triangles", count, k, "");
            return false;
        }
        int32_t i[3];
        if (!read_three_plain(line, i, read_plain_mesh_int)) {
            split_fields(line, 0, f, 3);
            for (int j = 0; j < 3; ++j) i[j] = read_mesh_int(f[j].begin, f[j].end);
        }
        if (!names_vertex(i[0]) || !names_vertex(i[1]) || !names_vertex(i[2])) {
            if (report.on)
                tell_bad_index(load, report, lines.line_number(),
                               !names_vertex(i[0]) ? i[0] : !names_vertex(i[1]) ? i[1] : i[2], known);
            continue;
        }
        const uint32_t index[3] = {vertices.first + static_cast<uint32_t>(i[0]),
                                   vertices.first + static_cast<uint32_t>(i[1]),
                                   vertices.first + static_cast<uint32_t>(i[2])};
        const placed_corner corners[3] = {placed_vertex(load, index[0]), placed_vertex(load, index[1]),
                                          placed_vertex(load, index[2])};
        if (!report.on) {
            add_shared_patch(load, index, corners, vertices.all_finite);
            continue;
        }
        const vec3 written[3] = {report.written[static_cast<size_t>(i[0])], report.written[static_cast<size_t>(i[1])],
                                 report.written[static_cast<size_t>(i[2])]};
        add_told_patch(load, report, lines.line_number(), index, corners, written);
    }
    // The group's vertices are no corner of any later triangle.
    table.drop_spherical();
    return true;
}

// One group: the GEOM line with its counts, its vertices, then its triangles.
// False when the file ran out.
bool read_group(surface_load& load, line_reader& lines, group_vertices& vertices, mesh_report& report) {
    std::string_view line;
    if (!find_line(lines, "GEOM", line)) {
        if (report.on) tell_groups_missing(load, report);
        return false;
    }
    const uint64_t geom_line = lines.line_number();
    field f[2];
    split_fields(line, 4, f, 2);
    const int32_t vertex_count = read_mesh_int(f[0].begin, f[0].end);
    const int32_t triangle_count = read_mesh_int(f[1].begin, f[1].end);
    return read_vertices(load, lines, vertex_count, geom_line, vertices, report) &&
           read_triangles(load, lines, triangle_count, geom_line, vertices, report);
}

}  // namespace

void read_mesh(surface_load& load, const std::string& path) {
    mesh_report report;
    report.on = wants_problems(load.sink);
    report.path = &path;
    // A "mesh" line the loader skips whole is told at that line of the definition file.
    auto skipped = [&](const std::string& why) {
        if (report.on)
            report_problem(load.sink,
                           load_problem{load_problem_kind::missing_mesh, load.file ? *load.file : std::string(),
                                        load.line, path, path + ": " + why + ": the line adds no triangles"});
    };
    if (!is_file(path)) return skipped("no such file");
    line_reader lines;
    if (!lines.open(path)) return skipped("the file cannot be opened");
    // A file that cannot be read to its end adds nothing, as one that cannot be
    // read at all.
    const size_t patches_before = load.patches->size(), corners_before = load.patches->corner_count();
    const surface_record surface_before = load.surface;
    const surface_bounds_fold bounds_before = load.bounds;
    const placement_values place_before = load.place;

    std::string_view line;
    if (find_line(lines, "GROUPS", line)) {
        size_t i = 6;
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const int32_t groups = read_int(std::string(line.substr(std::min(i, line.size()))));
        report.groups = groups;
        report.groups_line = lines.line_number();
        group_vertices vertices;
        for (int32_t g = 0; g < groups; ++g) {
            report.group = g;
            if (!read_group(load, lines, vertices, report)) break;
        }
    } else if (report.on && !lines.failed()) {
        tell(load, report, 0, load_problem_kind::truncated_mesh, "the file ends before a GROUPS line: it adds nothing");
    }
    if (lines.failed()) {
        load.patches->truncate(patches_before, corners_before);
        load.surface = surface_before;
        load.bounds = bounds_before;
        load.place = place_before;
        skipped("the file cannot be read to its end");
    }
}

}  // namespace dravost
