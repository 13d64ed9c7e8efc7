// Reading a base file as the simulator reads it (see base_file.h): the header
// items, then the object list line by line, each object's labels by its type.
#include "base_file.h"

#include <cstdlib>

#include "dravost/settings_text.h"
#include "simulator_text.h"

namespace {

// Reads a base file's text into a base_file. read_base_file looks up the Name, Location and
// MapObjectsToSphere items, then hands the lines after BEGIN_OBJECTLIST to read_object_list. That
// reader takes non-empty lines through list_lines: first a type word, then label lines until END.
// The labels go to read_own_label for the types has_own_reader names, and to read_common_label for
// the rest. The first line the simulator's reading would stop on ends the list, and its line
// number and reason are stored. Objects read before that line are kept.
struct type_entry {
    const char* word;
    object_type type;
};
// Each object_type has one entry here. read_type matches upper-cased words against the table, and
// object_type_word maps a type back to its word.
const type_entry type_words[object_type_count] = {
    {"BLOCK", object_type::block},         {"HANGAR", object_type::hangar},
    {"HANGAR2", object_type::hangar2},     {"HANGAR3", object_type::hangar3},
    {"TANK", object_type::tank},           {"LPAD1", object_type::lpad1},
    {"LPAD2", object_type::lpad2},         {"LPAD2A", object_type::lpad2a},
    {"RUNWAY", object_type::runway},       {"RUNWAYLIGHTS", object_type::runwaylights},
    {"BEACONARRAY", object_type::beaconarray}, {"MESH", object_type::mesh},
    {"TRAIN1", object_type::train1},       {"TRAIN2", object_type::train2},
    {"SOLARPLANT", object_type::solarplant},
};

// The simulator reads list lines into a buffer of 256 characters.
constexpr size_t longest_list_line = 255;
// Runway sections and their pieces beyond these are not kept: no drawn runway has
// more, and a file cannot make the tool take unbounded memory.
constexpr int most_sections = 1000;
constexpr int most_pieces = 1000;

// The object list's lines one by one: comments cut, blanks trimmed, empty ones skipped.
struct list_lines {
    const std::vector<std::string>& lines;
    size_t next;
    enum class outcome { line, end_of_file, too_long };
    outcome read(std::string& line, int32_t& number) {
        while (next < lines.size()) {
            const std::string& raw = lines[next++];
            number = static_cast<int32_t>(next);
            // The length test runs on the raw line, comment and blanks included, so a
            // 256-character line stops the list even when most of it is comment.
            if (raw.size() > longest_list_line) return outcome::too_long;
            line = trim_blanks(cut_comment(raw));
            if (!line.empty()) return outcome::line;
        }
        return outcome::end_of_file;
    }
};

// The word's case does not matter, but the match is whole: "LPAD2AX" matches no type.
bool read_type(const std::string& word, object_type& type) {
    const std::string upper = upper_ascii(word);
    for (const type_entry& e : type_words)
        if (upper == e.word) {
            type = e.type;
            return true;
        }
    return false;
}

// How many TEXn labels a type has; 0: its TEX label carries no number.
int texture_labels(object_type type) {
    switch (type) {
    case object_type::block:
    case object_type::hangar:
    case object_type::hangar2:
    case object_type::hangar3: return 3;
    case object_type::tank: return 2;
    default: return 0;
    }
}

// Counts runs of characters that are neither space nor tab: " a\tb  c" gives 3.
int count_words(const std::string& s) {
    int n = 0;
    bool in_word = false;
    for (char c : s) {
        const bool blank = c == ' ' || c == '\t';
        if (!blank && !in_word) ++n;
        in_word = !blank;
    }
    return n;
}

// A count read as the simulator's whole-number fields hold it, within bounds (a
// value that is not a number gives the lower bound).
int whole_number(double v, int lowest, int highest) {
    // !(v >= lowest) is also true for NaN. With bounds 3 and 1<<30, 2.7 gives 3 and 5.9 is
    // truncated to 5.
    if (!(v >= lowest)) return lowest;
    if (v > highest) return highest;
    return static_cast<int>(v);
}

// One label line of an object read by the common reader (POS, SCALE, ROT, TEXn)
// and the type's own labels. False, with the reason, when the simulator's reading
// of the object fails on it.
bool read_common_label(base_object& o, const std::string& label, const std::string& values, std::string& failure) {
    double v[3];
    if (label == "POS") {
        if (read_numbers(values, v, 3) < 3) return failure = "POS needs three numbers", false;
        o.pos = dravost::vec3{v[0], v[1], v[2]};
    } else if (label == "SCALE") {
        const int n = read_numbers(values, v, 3);
        if (n == 1) o.scale = dravost::vec3{v[0], v[0], v[0]};
        else if (n == 3) o.scale = dravost::vec3{v[0], v[1], v[2]};
        else return failure = "SCALE needs one or three numbers", false;
    } else if (label == "ROT") {
        if (read_numbers(values, v, 1) < 1) return failure = "ROT needs a number", false;
        o.rot = v[0];
    } else if (label.compare(0, 3, "TEX") == 0 && label.size() > 3 && texture_labels(o.type) > 0) {
        const int n = std::atoi(label.c_str() + 3);
        if (n < 1 || n > texture_labels(o.type)) return failure = label + " is not a texture label of this type", false;
        if (count_words(values) < 3) return failure = label + " needs a texture name and two numbers", false;
    } else if ((label == "ROOFH" && o.type == object_type::hangar2) ||
               (label == "NSTEP" && o.type == object_type::tank) ||
               (label == "NAV" && (o.type == object_type::lpad1 || o.type == object_type::lpad2 ||
                                   o.type == object_type::lpad2a))) {
        // NAV is only checked for a number. ROOFH is stored as read, and NSTEP is held to at least
        // 3.
        if (read_numbers(values, v, 1) < 1) return failure = label + " needs a number", false;
        if (label == "ROOFH") o.roof_height = v[0];
        if (label == "NSTEP") o.sides = whole_number(v[0], 3, 1 << 30);
    } else if (o.type == object_type::mesh && label == "FILE") {
        o.mesh_file = first_word(values);
    } else if (o.type == object_type::mesh && label == "WRAPTOSURFACE") {
        o.wrap_to_surface = true;
    }
    // Labels that no branch names are accepted and ignored.
    return true;
}

// The labels of the types with readers of their own, which never fail: numbers
// that do not read leave the values as they were.
void read_own_label(base_object& o, const std::string& label, const std::string& values) {
    // point copies only the numbers that read, so "END1 1 2" changes x and y and keeps z.
    double v[3] = {0, 0, 0};
    auto point = [&](dravost::vec3& p) {
        double q[3] = {p.x, p.y, p.z};
        const int n = read_numbers(values, v, 3);
        for (int i = 0; i < n; ++i) q[i] = v[i];
        p = dravost::vec3{q[0], q[1], q[2]};
    };
    if (label == "END1") point(o.end1);
    else if (label == "END2") point(o.end2);
    else if (o.type == object_type::solarplant && label == "POS") point(o.pos);
    else if (o.type == object_type::solarplant && label == "SCALE" && read_numbers(values, v, 1) == 1)
        o.scale = dravost::vec3{v[0], v[0], v[0]};
    else if (o.type == object_type::solarplant && label == "ROT" && read_numbers(values, v, 1) == 1) o.rot = v[0];
    else if (o.type == object_type::runway && label == "WIDTH" && read_numbers(values, v, 1) == 1) o.width = v[0];
    else if (o.type == object_type::runway && label == "NRWSEG" && read_numbers(values, v, 1) == 1)
        o.section_count = whole_number(v[0], 0, most_sections);
    else if (o.type == object_type::runway && label.compare(0, 5, "RWSEG") == 0 && label.size() > 5) {
        const int k = std::atoi(label.c_str() + 5);
        // RWSEG indices outside 1..most_sections are dropped. sections grows to the highest index
        // seen, so RWSEG5 alone makes five sections with only the fifth marked given.
        if (k < 1 || k > most_sections) return;
        if (o.sections.size() < static_cast<size_t>(k)) o.sections.resize(static_cast<size_t>(k));
        runway_section& s = o.sections[static_cast<size_t>(k - 1)];
        s.given = true;
        // pieces and share change only when both numbers read.
        if (read_numbers(values, v, 2) == 2) {
            s.pieces = whole_number(v[0], 1, most_pieces);
            s.share = v[1];
        }
    } else if (o.type == object_type::train2 && label == "HEIGHT" && read_numbers(values, v, 1) == 1)
        o.train_height = v[0];
}

bool has_own_reader(object_type t) {
    return t == object_type::runway || t == object_type::runwaylights || t == object_type::beaconarray ||
           t == object_type::train1 || t == object_type::train2 || t == object_type::solarplant;
}

void read_object_list(const std::vector<std::string>& lines, size_t first, base_file& base) {
    list_lines list{lines, first};
    std::string line;
    int32_t number = 0;
    // Every call to cut is followed by a return, so only the first stop is recorded.
    auto cut = [&](int32_t at, const std::string& why) {
        base.list_cut_line = at;
        base.list_cut_reason = why;
    };
    for (;;) {
        list_lines::outcome got = list.read(line, number);
        if (got == list_lines::outcome::end_of_file) return;
        if (got == list_lines::outcome::too_long) return cut(number, "a line of more than 255 characters");
        const std::string word = first_word(line);
        base_object o;
        if (!read_type(word, o.type)) {
            // word is not upper-cased here, so only END_OBJECTLIST written in capitals ends the
            // list without a cut.
            if (word != "END_OBJECTLIST") cut(number, "unknown object type \"" + word + "\"");
            return;
        }
        o.line = number;
        const bool own = has_own_reader(o.type);
        for (;;) {
            got = list.read(line, number);
            if (got == list_lines::outcome::end_of_file)
                return cut(o.line, std::string("the file ends inside this ") + object_type_word(o.type));
            if (got == list_lines::outcome::too_long) return cut(number, "a line of more than 255 characters");
            const std::string label = upper_ascii(first_word(line));
            if (label == "END") break;
            std::string failure;
            // Failures from the own readers are ignored. A common-reader failure ends the list at
            // that label's line.
            if (own) read_own_label(o, label, after_first_word(line));
            else if (!read_common_label(o, label, after_first_word(line), failure)) return cut(number, failure);
        }
        // A MESH without FILE is caught only at its END, and it is reported at its type word's
        // line.
        if (o.type == object_type::mesh && o.mesh_file.empty())
            return cut(o.line, "a MESH without FILE");
        base.objects.push_back(std::move(o));
    }
}

}  // namespace

const char* object_type_word(object_type type) {
    for (const type_entry& e : type_words)
        if (e.type == type) return e.word;
    return "?";
}

// Only the first non-blank line counts, and it is a prefix test. An empty text gives false.
bool is_base_file(const std::string& text) {
    for (const std::string& line : dravost::split_lines(text)) {
        const std::string t = trim_blanks(line);
        if (!t.empty()) return t.compare(0, 9, "BASE-V2.0") == 0;
    }
    return false;
}

base_file read_base_file(const std::string& text) {
    const std::vector<std::string> lines = dravost::split_lines(text);
    base_file base;
    std::string value;
    if (find_item(lines, "Name", value)) base.name = value;
    // lon and lat are taken from v even when fewer than two numbers read. location_given tells
    // whether both were read.
    if (find_item(lines, "Location", value)) {
        double v[2] = {0, 0};
        base.location_given = read_numbers(value, v, 2) == 2;
        base.lon = v[0];
        base.lat = v[1];
    }
    // The value counts as true when it starts with TRUE, in any case.
    if (find_item(lines, "MapObjectsToSphere", value)) base.map_to_sphere = upper_ascii(value).compare(0, 4, "TRUE") == 0;
    const int list = find_block(lines, "BEGIN_OBJECTLIST");
    // A negative result means there is no list, so objects stay empty and list_cut_line stays 0.
    if (list >= 0) read_object_list(lines, static_cast<size_t>(list) + 1, base);
    return base;
}
