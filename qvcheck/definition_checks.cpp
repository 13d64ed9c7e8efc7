// Line checks of definition files (see definition_checks.h). The value of a key
// with three numbers is cut where the engine cuts it (at the first and last comma,
// or without commas at the first and last blank), so a piece reported here is the
// very text the engine reads.
#include "definition_checks.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "dravost/definition_format.h"
#include "dravost/numbers.h"
#include "dravost/text_ops.h"
#include "nearest_key.h"

namespace qvcheck {

using dravost::key_role;
using dravost::parsed_line;

namespace {

// The format's entry of a line's key; null for a key the format lacks.
const dravost::definition_key_entry* entry_of(const parsed_line& line) {
    return dravost::find_definition_key(line.key);
}

bool has_role(const dravost::definition_key_entry* e, key_role role) { return e && e->role == role; }

// What a known key does, to follow a suggestion of it.
std::string meaning_of(const std::string& key) {
    const dravost::definition_key_entry* e = dravost::find_definition_key(key);
    return e ? "; \"" + key + "\": " + e->meaning : std::string();
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A sign, digits with an optional point (at least one digit), an optional exponent.
bool number_syntax(const std::string& s) {
    size_t i = 0, n = s.size(), digits = 0;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    while (i < n && is_digit(s[i])) ++i, ++digits;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && is_digit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        size_t exponent = 0;
        while (i < n && is_digit(s[i])) ++i, ++exponent;
        if (exponent == 0) return false;
    }
    return i == n;
}

std::string shown(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

// The pieces of a three-number value, as the engine's vector reader cuts them.
std::vector<std::string> vector_pieces(const std::string& s) {
    size_t first = s.find(','), last = s.rfind(',');
    if (first == std::string::npos) {
        first = s.find(' ');
        last = s.rfind(' ');
    }
    if (first == std::string::npos) return {s};
    std::vector<std::string> pieces{s.substr(0, first)};
    if (last > first) pieces.push_back(s.substr(first + 1, last - first - 1));
    pieces.push_back(s.substr(last + 1));
    return pieces;
}

void add(problem_list& out, const char* kind, const std::string& path, const parsed_line& line, std::string message) {
    out.push_back(problem{kind, path, line.line, std::move(message)});
}

// The value checked against the kind the key takes: numbers where numbers are
// read, nothing after a key that takes no value.
void check_value(const std::string& path, const parsed_line& line, dravost::value_kind kind, problem_list& out) {
    if (kind == dravost::value_kind::none) {
        const std::string text = dravost::trim_controls(line.value);
        if (!text.empty())
            add(out, "ignored-value", path, line,
                line.key + " takes no value: the engine ignores \"" + text + "\"");
        return;
    }
    if (kind == dravost::value_kind::number) {
        const std::string text = dravost::trim_controls(line.value);
        if (text.empty())
            add(out, "not-a-number", path, line, line.key + " has no value: the engine reads 0");
        else if (!reads_as_written(line.value))
            add(out, "not-a-number", path, line,
                line.key + " = \"" + text + "\" is not a number: the engine reads " + shown(line.fval));
        return;
    }
    if (kind != dravost::value_kind::vector) return;
    // Each part that does not read as written: what the engine takes from it.
    const std::vector<std::string> pieces = vector_pieces(line.value);
    const double read[3] = {line.vec.x, line.vec.y, line.vec.z};
    const char* const ordinals[3] = {"first", "second", "third"};
    std::string said;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (reads_as_written(pieces[i])) continue;
        // One part is the third number; of two, the first and the third.
        const size_t axis = pieces.size() == 1 ? 2 : (pieces.size() == 2 && i == 1 ? 2 : i);
        const std::string part = pieces.size() == 1 ? std::string("the value") : std::string("the ") + ordinals[i] + " part";
        const std::string text = dravost::trim_controls(pieces[i]);
        said += said.empty() ? "" : "; ";
        if (text.empty()) said += part + " is empty and reads 0";
        else if (read[axis] != 0) said += "of " + part + ", \"" + text + "\", it reads " + shown(read[axis]) + " and ignores the rest";
        else said += part + ", \"" + text + "\", is not a number and reads 0";
    }
    if (said.empty()) return;
    add(out, "not-a-number", path, line,
        line.key + " = \"" + dravost::trim_controls(line.value) + "\": the engine reads (" + shown(line.vec.x) + ", " +
            shown(line.vec.y) + ", " + shown(line.vec.z) + "): " + said);
}

}  // namespace

bool reads_as_written(const std::string& text) {
    const std::string s = dravost::trim_controls(text);
    if (!number_syntax(s)) return false;
    errno = 0;
    const double meant = std::strtod(s.c_str(), nullptr);
    const auto read = static_cast<double>(dravost::read_number(s));
    if (errno == ERANGE || !std::isfinite(meant)) return false;
    return std::fabs(read - meant) <= 1e-12 * std::fabs(meant);
}

definition_lines_facts check_definition_lines(const std::string& path, const dravost::parsed_lines& lines,
                                              problem_list& out) {
    definition_lines_facts facts;
    const parsed_line* last_maker = nullptr;
    bool open = false;  // a hand-made triangle is open: "!pend" will make it
    for (const parsed_line& line : lines) {
        const dravost::definition_key_entry* e = entry_of(line);
        const bool makes = has_role(e, key_role::makes_triangles) || (has_role(e, key_role::closes_triangle) && open);
        if (has_role(e, key_role::opens_triangle)) open = true;
        else if (makes) open = false;
        if (makes) {
            if (!facts.first_maker_line) facts.first_maker_line = line.line;
            last_maker = &line;
        }
        if (line.key.empty()) continue;  // a line of blanks
        if (!e) {
            const std::string near = nearest_key(line.key);
            add(out, "unknown-key", path, line,
                "unknown key \"" + line.key + "\"" + (near.empty() ? "" : " (did you mean \"" + near + "\"?)") +
                    ": the engine ignores the line" + (near.empty() ? "" : meaning_of(near)));
            continue;
        }
        check_value(path, line, e->kind, out);
    }
    if (!last_maker) return facts;
    for (const parsed_line& line : lines)
        if (line.line > last_maker->line && has_role(entry_of(line), key_role::placement))
            add(out, "late-placement", path, line,
                line.key + " comes after the last line that makes triangles (line " +
                    std::to_string(last_maker->line) + "): it changes nothing");
    return facts;
}

}  // namespace qvcheck
