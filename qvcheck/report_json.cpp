// The JSON report (see report_json.h). Numbers are written with 17 significant
// digits, so they read back as the same doubles; a surface without patches has
// null for its ranges. Bytes of 128 and above (8-bit names) are written as the
// character of the same code.
#include "report_json.h"

#include <cstdio>

namespace qvcheck {

namespace {

std::string json_number(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

std::string json_pair(const double v[2], bool present) {
    if (!present) return "null";
    return "[" + json_number(v[0]) + ", " + json_number(v[1]) + "]";
}

// Where the radius came from: "--radius", the planet file's path, "table", or
// null when that is not said.
std::string json_radius_origin(const planet_report& report) {
    switch (report.radius_from) {
    case planet_report::radius_source::option: return json_string("--radius");
    case planet_report::radius_source::planet_file: return json_string(report.radius_file);
    case planet_report::radius_source::table: return json_string("table");
    default: return "null";
    }
}

// The entries of a problem list, without the brackets.
void write_problem_entries(const problem_list& problems, std::ostream& out) {
    for (size_t i = 0; i < problems.size(); ++i) {
        const problem& p = problems[i];
        out << (i ? ", " : "") << "{\"file\": " << json_string(p.file) << ", \"line\": " << p.line
            << ", \"kind\": " << json_string(p.kind) << ", \"message\": " << json_string(p.message) << "}";
    }
}

}  // namespace

std::string json_string(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        char buf[8];
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c >= 0x7f) {
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

void write_json_report(const planet_report& report, std::ostream& out) {
    out << "{\"planet\": " << json_string(report.planet) << ", \"radius\": " << json_number(report.radius)
        << ", \"radius_from\": " << json_radius_origin(report) << ", \"surfaces\": [";
    for (size_t i = 0; i < report.surfaces.size(); ++i) {
        const surface_summary& s = report.surfaces[i];
        const bool present = s.patches > 0;
        out << (i ? ", " : "") << "{\"file\": " << json_string(s.file) << ", \"patches\": " << s.patches
            << ", \"lat\": " << json_pair(s.lat, present) << ", \"lon\": " << json_pair(s.lon, present)
            << ", \"alt\": " << json_pair(s.alt, present) << ", \"window\": " << json_pair(s.window, present) << "}";
    }
    out << "], \"problems\": [";
    write_problem_entries(report.problems, out);
    out << "]}\n";
}

void write_json_report(const vessels_report& report, std::ostream& out) {
    out << "{\"folder\": \"Vessels\", \"classes\": [";
    for (size_t i = 0; i < report.classes.size(); ++i) out << (i ? ", " : "") << json_string(report.classes[i]);
    out << "], \"surfaces\": [";
    for (size_t i = 0; i < report.surfaces.size(); ++i) {
        const carried_summary& s = report.surfaces[i];
        const bool present = s.patches > 0;
        out << (i ? ", " : "") << "{\"file\": " << json_string(s.file)
            << ", \"class\": " << (s.class_name.empty() ? "null" : json_string(s.class_name))
            << ", \"patches\": " << s.patches << ", \"x\": " << json_pair(s.x, present)
            << ", \"y\": " << json_pair(s.y, present) << ", \"z\": " << json_pair(s.z, present)
            << ", \"window\": " << json_pair(s.window, present) << "}";
    }
    out << "], \"problems\": [";
    write_problem_entries(report.problems, out);
    out << "], \"notes\": [";
    write_problem_entries(report.notes, out);
    out << "]}\n";
}

}  // namespace qvcheck
