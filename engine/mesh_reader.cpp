// The mesh file reader (see mesh_reader.h). Real mesh files indent their numbers,
// align columns with several blanks or tabs, end vertex lines right after the third
// number and put comments after the last one, so lines are split at runs of blanks
// and tabs. The counts a file states are not trusted: reading stops at the end of
// the file and nothing is allocated for lines the file does not hold.
#include "mesh_reader.h"

#include <algorithm>
#include <vector>

#include "file_access.h"
#include "patches.h"
#include "settings_text.h"

namespace dravost {

namespace {

// The first `want` numbers of a line as texts; the ones the line lacks are empty.
// A ";" starts a comment, also when it is stuck to a number's end ("0;"), so the
// numbers end there.
void split_fields(const std::string& line, size_t from, std::string* out, int want) {
    size_t i = from, n = std::min(line.size(), line.find(';'));
    for (int k = 0; k < want; ++k) {
        while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < n && line[i] != ' ' && line[i] != '\t') ++i;
        out[k] = line.substr(start, i - start);
    }
}

bool starts_with(const std::string& line, const char* word, size_t len) {
    return line.compare(0, len, word) == 0;
}

struct mesh_cursor {
    std::vector<std::string> lines;
    size_t at = 0;
    bool more() const { return at < lines.size(); }
    const std::string& next() { return lines[at++]; }
    // Skips to the line that begins with the word and returns it; false at the end.
    bool find(const char* word, size_t len, std::string& line) {
        while (more()) {
            const std::string& l = next();
            if (starts_with(l, word, len)) {
                line = l;
                return true;
            }
        }
        return false;
    }
};

// One group: its vertex lines, then its triangle lines, each becoming a patch when
// its three indices name vertices of the group. False when the file ran out.
bool read_group(surface_load& load, mesh_cursor& cur) {
    std::string header;
    if (!cur.find("GEOM", 4, header)) return false;
    std::string f[3];
    split_fields(header, 4, f, 2);
    int32_t nv = read_int(f[0]);
    int32_t nt = read_int(f[1]);

    std::vector<vec3> verts;
    for (int32_t k = 0; k < nv; ++k) {
        if (!cur.more()) return false;
        split_fields(cur.next(), 0, f, 3);
        // Mesh order is x, vertical, y; the surface frame's is x, y, vertical.
        verts.push_back(mkvec(static_cast<double>(read_number(f[0])), static_cast<double>(read_number(f[2])),
                              static_cast<double>(read_number(f[1]))));
    }
    const auto count = static_cast<int64_t>(verts.size());
    for (int32_t k = 0; k < nt; ++k) {
        if (!cur.more()) return false;
        split_fields(cur.next(), 0, f, 3);
        int32_t i0 = read_int(f[0]), i1 = read_int(f[1]), i2 = read_int(f[2]);
        if (i0 < 0 || i0 >= count || i1 < 0 || i1 >= count || i2 < 0 || i2 >= count) continue;
        const vec3 corners[3] = {verts[static_cast<size_t>(i0)], verts[static_cast<size_t>(i1)],
                                 verts[static_cast<size_t>(i2)]};
        add_patch(load, corners);
    }
    return true;
}

}  // namespace

void read_mesh(surface_load& load, const std::string& path) {
    if (!file_exists(path)) return;
    std::string text;
    if (!read_file(path, text)) return;
    mesh_cursor cur;
    cur.lines = split_lines(text);
    std::string().swap(text);

    std::string line;
    if (!cur.find("GROUPS", 6, line)) return;
    size_t i = 6;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    int32_t groups = read_int(line.substr(i));
    for (int32_t g = 0; g < groups; ++g)
        if (!read_group(load, cur)) return;
}

}  // namespace dravost
