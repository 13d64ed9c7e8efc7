// The mesh file reader (see mesh_reader.h). Real mesh files indent their numbers,
// align columns with several blanks or tabs, end vertex lines right after the third
// number and put comments after the last one, so lines are split at runs of blanks
// and tabs. The counts a file states are not trusted: reading stops at the end of
// the file and nothing is allocated for lines the file does not hold.
#include "mesh_reader.h"

#include <algorithm>
#include <vector>

#include "engine_state.h"
#include "paths.h"
#include "patches.h"
#include "settings_text.h"

namespace {

// The first `want` numbers of a line as texts; the ones the line lacks are empty.
// A ";" starts a comment, also when it is stuck to a number's end ("0;"), so the
// numbers end there.
void splitfields(const std::string& line, size_t from, std::string* out, int want) {
    size_t i = from, n = std::min(line.size(), line.find(';'));
    for (int k = 0; k < want; ++k) {
        while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < n && line[i] != ' ' && line[i] != '\t') ++i;
        out[k] = line.substr(start, i - start);
    }
}

bool startswith(const std::string& line, const char* word, size_t len) {
    return line.compare(0, len, word) == 0;
}

struct meshcursor {
    std::vector<std::string> lines;
    size_t at = 0;
    bool more() const { return at < lines.size(); }
    const std::string& next() { return lines[at++]; }
    // Skips to the line that begins with the word and returns it; false at the end.
    bool find(const char* word, size_t len, std::string& line) {
        while (more()) {
            const std::string& l = next();
            if (startswith(l, word, len)) {
                line = l;
                return true;
            }
        }
        return false;
    }
};

// One group: its vertex lines, then its triangle lines, each becoming a patch when
// its three indices name vertices of the group. False when the file ran out.
bool readgroup(meshcursor& cur) {
    std::string header;
    if (!cur.find("GEOM", 4, header)) return false;
    std::string f[3];
    splitfields(header, 4, f, 2);
    int32_t nv = readint(f[0]);
    int32_t nt = readint(f[1]);

    std::vector<vectyp> verts;
    for (int32_t k = 0; k < nv; ++k) {
        if (!cur.more()) return false;
        splitfields(cur.next(), 0, f, 3);
        // Mesh order is x, vertical, y; the surface frame's is x, y, vertical.
        verts.push_back(mkvec(static_cast<double>(readnum(f[0])), static_cast<double>(readnum(f[2])),
                              static_cast<double>(readnum(f[1]))));
    }
    const auto count = static_cast<int64_t>(verts.size());
    for (int32_t k = 0; k < nt; ++k) {
        if (!cur.more()) return false;
        splitfields(cur.next(), 0, f, 3);
        int32_t i0 = readint(f[0]), i1 = readint(f[1]), i2 = readint(f[2]);
        if (i0 < 0 || i0 >= count || i1 < 0 || i1 >= count || i2 < 0 || i2 >= count) continue;
        ptchtyp& slot = patchslot();
        slot.p0 = verts[static_cast<size_t>(i0)];
        slot.p1 = verts[static_cast<size_t>(i1)];
        slot.p2 = verts[static_cast<size_t>(i2)];
        addpatch();
    }
    return true;
}

}  // namespace

void readmesh(const std::string& path) {
    if (!fileexists(path)) return;
    std::string text;
    if (!readtextfile(path, text)) return;
    meshcursor cur;
    cur.lines = splitlines(text);
    std::string().swap(text);

    std::string line;
    if (!cur.find("GROUPS", 6, line)) return;
    size_t i = 6;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    int32_t groups = readint(line.substr(i));
    for (int32_t g = 0; g < groups; ++g)
        if (!readgroup(cur)) return;
}
