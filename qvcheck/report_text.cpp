// The text report (see report_text.h). Degrees get seven decimals (about a
// centimetre on the Moon), metres two.
#include "report_text.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace qvcheck {

namespace {

// Every pattern takes two doubles. Single-value patterns get a 0 for b, which printf ignores.
// Output longer than 127 characters is cut.
std::string format(const char* pattern, double a, double b) {
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, a, b);
    return buf;
}

// Where the radius came from, in brackets; nothing when that is not said.
std::string radius_origin(const planet_report& report) {
    switch (report.radius_from) {
    case planet_report::radius_source::option: return " (--radius)";
    case planet_report::radius_source::planet_file: return " (from " + report.radius_file + ")";
    case planet_report::radius_source::table: return " (qvcheck's table)";
    default: return "";
    }
}

// For example, plural(1, "patch", "patches") gives "1 patch", and plural(0, ...) gives "0
// patches".
std::string plural(size_t n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

// One line per problem (or note), the tally last.
void write_problems(const problem_list& problems, const problem_list& notes, std::ostream& out) {
    // Problems come first, then notes. Whether the list is the notes list is told by its address,
    // not by its contents.
    for (const problem_list* list : {&problems, &notes})
        for (const problem& p : *list) {
            out << p.file;
            if (p.line > 0) out << ":" << p.line;
            out << ": " << (list == &notes ? "note: " : "") << p.message << " [" << p.kind << "]\n";
        }
    const size_t n = problems.size();
    // Only problems are tallied; notes follow in brackets. For example, 2 problems and 1 note give
    // "2 problems found (1 note)".
    out << (n == 0 ? std::string("no problems") : plural(n, "problem", "problems")) << " found";
    if (!notes.empty()) out << " (" << plural(notes.size(), "note", "notes") << ")";
    out << "\n";
}

}  // namespace

void write_text_report(const planet_report& report, std::ostream& out) {
    // A radius of 1737400 is written as "1737400 m". The second 0 only fills format's unused
    // argument.
    out << report.planet << ", radius " << format("%.0f m", report.radius, 0) << radius_origin(report) << ": " << report.surfaces.size()
        << (report.surfaces.size() == 1 ? " surface" : " surfaces") << "\n";
    for (const surface_summary& s : report.surfaces) {
        out << "  " << s.file << ": " << s.patches << (s.patches == 1 ? " patch" : " patches");
        // Ranges are printed only when there are patches. Without any, they still hold zeros and
        // would mean nothing.
        if (s.patches > 0)
            out << ", lat " << format("%.7f to %.7f", s.lat[0], s.lat[1]) << " deg, lon "
                << format("%.7f to %.7f", s.lon[0], s.lon[1]) << " deg, alt "
                << format("%.2f to %.2f", s.alt[0], s.alt[1]) << " m, window "
                << format("%g to %g", s.window[0], s.window[1]) << " m";
        out << "\n";
    }
    // Planets have no notes, so the empty list leaves only the problem lines and the tally.
    write_problems(report.problems, {}, out);
}

void write_text_report(const vessels_report& report, std::ostream& out) {
    out << "Vessels, surfaces carried by vessels: " << plural(report.surfaces.size(), "surface", "surfaces") << ", "
        << plural(report.classes.size(), "class", "classes");
    // The first class opens the bracket and the rest are joined by commas. For classes A and B
    // this gives " (A, B)". The bracket is closed only when there is a class.
    for (size_t i = 0; i < report.classes.size(); ++i) out << (i ? ", " : " (") << report.classes[i];
    out << (report.classes.empty() ? "" : ")") << "\n";
    for (const carried_summary& s : report.surfaces) {
        out << "  " << s.file << ": " << (s.class_name.empty() ? "no class" : "class " + s.class_name) << ", "
            << plural(static_cast<size_t>(std::max(0, s.patches)), "patch", "patches");
        if (s.patches > 0)
            out << ", x " << format("%.2f to %.2f", s.x[0], s.x[1]) << " m, y (up) " << format("%.2f to %.2f", s.y[0], s.y[1])
                << " m, z " << format("%.2f to %.2f", s.z[0], s.z[1]) << " m, window "
                << format("%g to %g", s.window[0], s.window[1]) << " m";
        out << "\n";
    }
    // Notes are listed after the problems. They do not count toward "problems found".
    write_problems(report.problems, report.notes, out);
}

}  // namespace qvcheck
