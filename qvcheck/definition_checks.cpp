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

#include "dravost/numbers.h"
#include "dravost/surface_file_keys.h"
#include "dravost/text_ops.h"
#include "nearest_key.h"

namespace qvcheck {

using dravost::parsed_line;

namespace {

bool is_one_of(const std::string& key, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

bool is_placement_key(const std::string& key) {
    return is_one_of(key, {"base-lon", "base-lat", "x-off", "y-off", "palt", "POS", "SCALE", "ROT", "psa", "pea",
                           "!surface", "!planet"});
}
bool is_number_key(const std::string& key) {
    return is_one_of(key, {"base-lon", "base-lat", "x-off", "y-off", "palt", "ROT", "psa", "pea"});
}
bool is_vector_key(const std::string& key) { return is_one_of(key, {"POS", "SCALE", "p0", "p1", "p2"}); }

bool is_known(const std::string& key) {
    for (const char* k : dravost::surface_file_keys)
        if (key == k) return true;
    return false;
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

void check_numbers(const std::string& path, const parsed_line& line, problem_list& out) {
    if (is_number_key(line.key)) {
        const std::string text = dravost::trim_controls(line.value);
        if (text.empty())
            add(out, "not-a-number", path, line, line.key + " has no value: the engine reads 0");
        else if (!reads_as_written(line.value))
            add(out, "not-a-number", path, line,
                line.key + " = \"" + text + "\" is not a number: the engine reads " + shown(line.fval));
        return;
    }
    if (!is_vector_key(line.key)) return;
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
        const bool makes = line.key == "mesh" || line.key == "!pstr(block)" || (line.key == "!pend" && open);
        if (line.key == "!pstr") open = true;
        else if (makes) open = false;
        if (makes) {
            if (!facts.first_maker_line) facts.first_maker_line = line.line;
            last_maker = &line;
        }
        if (line.key.empty()) continue;  // a line of blanks
        if (!is_known(line.key)) {
            const std::string near = nearest_key(line.key);
            add(out, "unknown-key", path, line,
                "unknown key \"" + line.key + "\"" + (near.empty() ? "" : " (did you mean \"" + near + "\"?)") +
                    ": the engine ignores the line");
            continue;
        }
        check_numbers(path, line, out);
    }
    if (!last_maker) return facts;
    for (const parsed_line& line : lines)
        if (line.line > last_maker->line && is_placement_key(line.key))
            add(out, "late-placement", path, line,
                line.key + " comes after the last line that makes triangles (line " +
                    std::to_string(last_maker->line) + "): it changes nothing");
    return facts;
}

}  // namespace qvcheck
