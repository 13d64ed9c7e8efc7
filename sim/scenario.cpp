// Reading scenario files (see scenario.h). One item per line: a keyword and its
// values separated by blanks; '#' starts a comment; angles are in degrees.
#include "scenario.h"

#include <cmath>
#include <cstring>
#include <sstream>

#include "file_system.h"
#include "io_errors.h"

namespace qvsim {

namespace {

// Multiplying by this turns degrees into radians: 90 * degree is about 1.5708, 180 * degree is pi.
constexpr double degree = 3.14159265358979323846 / 180;

// Zero-fills the whole field, then copies at most name_length - 1 bytes, so the last byte always
// stays 0 and a longer name is cut short rather than overrunning the field.
void put_name(char (&dst)[qvhost::name_length], const std::string& src) {
    std::memset(dst, 0, qvhost::name_length);
    std::memcpy(dst, src.data(), std::min(src.size(), static_cast<size_t>(qvhost::name_length - 1)));
}

// A number token: finite, nothing after it.
bool read_number(const std::string& tok, double& d) {
    char* end = nullptr;
    // An end equal to the start means no digits were read; a nonzero *end rejects trailing text
    // such as "12m"; isfinite rejects "inf", "nan" and values too large for a double, all of which
    // strtod itself accepts.
    d = std::strtod(tok.c_str(), &end);
    return end != tok.c_str() && *end == 0 && std::isfinite(d);
}

// Reads count numbers from the rest of the line; false when one is missing or not
// a number, or when anything but an optional number follows (optional > 0 allows
// that many more).
bool read_numbers(std::istringstream& in, std::vector<double>& out, size_t count, size_t optional = 0) {
    out.clear();
    std::string tok;
    double d = 0;
    // Every remaining token is read, so anything extra makes the count check fail: with count 4
    // and optional 1, four or five numbers pass, six fail, and a word among them fails at once.
    while (in >> tok) {
        if (!read_number(tok, d)) return false;
        out.push_back(d);
    }
    return out.size() >= count && out.size() <= count + optional;
}

bool read_planet_line(std::istringstream& in, scenario& s, std::string& why) {
    std::string name;
    std::vector<double> n;
    // Four numbers are required and a fifth, the gravity, is optional.
    if (!(in >> name) || !read_numbers(in, n, 4, 1)) {
        why = "planet NAME RADIUS X Y Z [GRAVITY]";
        return false;
    }
    qvhost::planet_record p{};
    put_name(p.name, name);
    p.radius = n[0];
    p.gpos = VECTOR3{n[1], n[2], n[3]};
    // Gravity defaults to 9.81 when only four numbers are given.
    p.gravity = n.size() > 4 ? n[4] : 9.81;
    // Checked only after the record is filled; a failing planet is never pushed.
    if (p.radius <= 0) {
        why = "a planet's radius must be positive";
        return false;
    }
    s.planets.push_back(p);
    return true;
}

bool read_vessel_line(std::istringstream& in, scenario& s, std::string& why) {
    std::string name, cls;
    std::vector<double> n;
    // Eight numbers are required and a ninth, the speed, is optional; a missing speed leaves the
    // vessel at 0.
    if (!(in >> name >> cls) || !read_numbers(in, n, 8, 1)) {
        why = "vessel NAME CLASS|none COG SIZE LON LAT ALT HEADING PITCH BANK [SPEED]";
        return false;
    }
    // A vessel always belongs to the planet named last, so at least one planet line must come
    // first.
    if (s.planets.empty()) {
        why = "a vessel needs a planet line before it";
        return false;
    }
    scenario_vessel sv{};
    qvhost::vessel_record& v = sv.vessel;
    put_name(v.name, name);
    v.has_class = cls != "none";
    if (v.has_class) put_name(v.class_name, cls);
    // Index of the last planet: after two planet lines this is 1.
    v.planet = static_cast<int>(s.planets.size() - 1);
    v.cogelev = n[0];
    v.size = n[1];
    // Vessel angles are stored in radians here, while path keyframes keep degrees.
    v.lon = n[2] * degree;
    v.lat = n[3] * degree;
    v.alt = n[4];
    v.heading = n[5] * degree;
    v.pitch = n[6] * degree;
    v.bank = n[7] * degree;
    sv.speed = n.size() > 8 ? n[8] : 0;
    // Until a td line says otherwise: a triangle at the COG elevation below the origin.
    v.td[0] = VECTOR3{0, -v.cogelev, v.size};
    // The default points are in vessel coordinates; a later td line for this vessel replaces all
    // three.
    v.td[1] = VECTOR3{-3.5, -v.cogelev, -3};
    v.td[2] = VECTOR3{3.5, -v.cogelev, -3};
    s.vessels.push_back(sv);
    return true;
}

// ground level HEIGHT, or ground hill LON LAT RADIUS HEIGHT: a shape of the ground
// of the planet named last.
bool read_ground_line(std::istringstream& in, scenario& s, std::string& why) {
    std::string kind;
    std::vector<double> n;
    in >> kind;
    // With no token after "ground", kind stays empty and the line fails as neither form.
    const bool level = kind == "level", hill = kind == "hill";
    // Neither form takes optional numbers: level needs exactly 1, hill exactly 4.
    if ((!level && !hill) || !read_numbers(in, n, level ? 1 : 4)) {
        why = "ground level HEIGHT, or ground hill LON LAT RADIUS HEIGHT";
        return false;
    }
    if (s.planets.empty()) {
        why = "the ground needs a planet line before it";
        return false;
    }
    qvhost::ground_shape g{};
    g.planet = static_cast<int>(s.planets.size() - 1);
    g.kind = level ? qvhost::ground_kind::level : qvhost::ground_kind::hill;
    // The height is the last number in both forms: n[0] for level, n[3] for hill.
    g.height = n.back();
    if (hill) {
        g.lon = n[0] * degree;
        g.lat = n[1] * degree;
        g.radius = n[2];
        if (g.radius <= 0) {
            why = "a hill's radius must be positive";
            return false;
        }
    }
    s.ground.push_back(g);
    return true;
}

bool read_td_line(std::istringstream& in, scenario& s, std::string& why) {
    std::vector<double> n;
    // Applies to the vessel declared last and needs exactly nine numbers, three per point.
    if (s.vessels.empty() || !read_numbers(in, n, 9)) {
        why = "td X1 Y1 Z1 X2 Y2 Z2 X3 Y3 Z3, after a vessel line";
        return false;
    }
    qvhost::vessel_record& v = s.vessels.back().vessel;
    // Point k takes numbers 3k, 3k+1 and 3k+2, so the second point is n[3], n[4], n[5].
    for (size_t k = 0; k < 3; ++k) v.td[k] = VECTOR3{n[3 * k], n[3 * k + 1], n[3 * k + 2]};
    return true;
}

// The vessel of that name declared before the line (the last one, should two share
// it); null when there is none.
scenario_vessel* named_vessel(scenario& s, const std::string& name) {
    // Searching from the end makes a later vessel of the same name win over an earlier one.
    for (auto it = s.vessels.rbegin(); it != s.vessels.rend(); ++it)
        if (name == it->vessel.name) return &*it;
    return nullptr;
}

// A step number: a whole number from 0 on.
bool read_step(std::istringstream& in, int& step) {
    std::string tok;
    double d = 0;
    // The range and whole-number checks keep the int cast exact: "3.0" gives 3, while "3.5", "-1"
    // and "2e9" are rejected.
    if (!(in >> tok) || !read_number(tok, d) || d < 0 || d > 1e9 || d != std::floor(d)) return false;
    step = static_cast<int>(d);
    return true;
}

// path NAME STEP LON LAT ALT|- HEADING PITCH BANK: a keyframe of a named vessel's
// path, after those before it.
bool read_path_line(std::istringstream& in, scenario& s, std::string& why) {
    std::string name, tok;
    path_key k;
    std::vector<std::string> toks;
    // The step is read before the remaining tokens, which are kept as strings so that "-" can
    // stand for the altitude.
    const bool named = static_cast<bool>(in >> name);
    const bool stepped = named && read_step(in, k.step);
    while (in >> tok) toks.push_back(tok);
    // Only a third token that is not "-" asks for an altitude; with "-" the vessel rests on what
    // is under it.
    k.has_alt = toks.size() > 2 && toks[2] != "-";
    // Exactly six tokens must follow the step; the angles stay in degrees as written.
    bool ok = stepped && toks.size() == 6 && read_number(toks[0], k.lon) && read_number(toks[1], k.lat) &&
              (!k.has_alt || read_number(toks[2], k.alt)) && read_number(toks[3], k.heading) &&
              read_number(toks[4], k.pitch) && read_number(toks[5], k.bank);
    if (!ok) {
        why = "path NAME STEP LON LAT ALT|- HEADING PITCH BANK (STEP a whole number from 0)";
        return false;
    }
    scenario_vessel* v = named_vessel(s, name);
    if (!v) {
        why = "path: no vessel \"" + name + "\" before this line";
        return false;
    }
    // Steps must rise strictly: keyframes at 0 and 10 followed by another at 10 are rejected.
    if (!v->path.empty() && k.step <= v->path.back().step) {
        why = "path: a vessel's keyframes go in rising step order";
        return false;
    }
    v->path.push_back(k);
    return true;
}

// speed NAME STEP M/S: the named vessel's ground speed from that step on.
bool read_speed_line(std::istringstream& in, scenario& s, std::string& why) {
    std::string name;
    speed_change c;
    std::vector<double> n;
    if (!(in >> name) || !read_step(in, c.step) || !read_numbers(in, n, 1)) {
        why = "speed NAME STEP M/S (STEP a whole number from 0)";
        return false;
    }
    c.speed = n[0];
    scenario_vessel* v = named_vessel(s, name);
    if (!v) {
        why = "speed: no vessel \"" + name + "\" before this line";
        return false;
    }
    // The same strictly rising rule as for path keyframes applies to speed changes.
    if (!v->speeds.empty() && c.step <= v->speeds.back().step) {
        why = "speed: a vessel's changes go in rising step order";
        return false;
    }
    v->speeds.push_back(c);
    return true;
}

bool read_value_line(const std::string& key, std::istringstream& in, scenario& s, std::string& why) {
    std::vector<double> n;
    if (!read_numbers(in, n, 1)) {
        why = key + " takes one number";
        return false;
    }
    double d = n[0];
    // camera and dt accept any number here and are checked for sign below; steps and every must be
    // whole numbers of at least 1.
    if (key == "camera") s.camera = d;
    else if (key == "dt") s.dt = d;
    else if (d < 1 || d != std::floor(d) || d > 1e9) {
        why = key + " takes a whole number of at least 1";
        return false;
    } else if (key == "steps") s.steps = static_cast<int>(d);
    else s.every = static_cast<int>(d);
    // Runs after the assignment, so "dt 0" or "camera -5" still fails the line even though the
    // field was already set.
    if ((key == "camera" || key == "dt") && d <= 0) {
        why = key + " must be positive";
        return false;
    }
    return true;
}

bool read_item_line(const std::string& line, scenario& s, std::string& why) {
    std::istringstream in(line);
    std::string key;
    // Lines that were empty or held only a comment have no keyword and are accepted.
    if (!(in >> key)) return true;  // blank line
    if (key == "planet") return read_planet_line(in, s, why);
    if (key == "vessel") return read_vessel_line(in, s, why);
    if (key == "td") return read_td_line(in, s, why);
    if (key == "ground") return read_ground_line(in, s, why);
    if (key == "path") return read_path_line(in, s, why);
    if (key == "speed") return read_speed_line(in, s, why);
    if (key == "older-simulator") {
        std::string rest;
        if (in >> rest) {
            why = "older-simulator takes no value";
            return false;
        }
        // Makes the world report its ground functions as absent instead of answering.
        s.ground_functions = qvhost::ground_functions::absent;
        return true;
    }
    if (key == "focus") {
        std::string rest;
        // Exactly one name must follow; whether it names a vessel is checked only after the whole
        // file is read.
        if (!(in >> s.focus) || (in >> rest)) {
            why = "focus NAME";
            return false;
        }
        return true;
    }
    if (key == "camera" || key == "steps" || key == "dt" || key == "every") return read_value_line(key, in, s, why);
    why = "unknown item \"" + key + "\"";
    return false;
}

}  // namespace

bool parse_scenario(const std::string& text, scenario& out, std::string& error) {
    // The scenario starts from its defaults each time; on failure it keeps whatever was read
    // before the faulty line.
    out = scenario{};
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Drops the carriage return left by CRLF line endings.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // With no '#', find returns npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::string why;
        if (!read_item_line(line, out, why)) {
            // Line numbers start at 1 and count blank and comment lines, so they match the file as
            // seen in an editor.
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
    }
    // A file of planets and settings alone is rejected.
    if (out.vessels.empty()) {
        error = "the scenario has no vessel";
        return false;
    }
    // An empty focus needs no check, since the first vessel then takes the focus.
    if (!out.focus.empty()) {
        bool found = false;
        for (const scenario_vessel& v : out.vessels) found = found || out.focus == v.vessel.name;
        if (!found) {
            error = "focus vessel \"" + out.focus + "\" is not in the scenario";
            return false;
        }
    }
    return true;
}

bool load_scenario(const std::string& path, scenario& out, std::string& error) {
    std::string text;
    // An unreadable file fails here, before any parsing.
    if (read_whole_file(path, text) != io_ok) {
        error = "cannot read " + path;
        return false;
    }
    return parse_scenario(text, out, error);
}

}  // namespace qvsim
