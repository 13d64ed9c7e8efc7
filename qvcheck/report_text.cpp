// The text report (see report_text.h). Degrees get seven decimals (about a
// centimetre on the Moon), metres two.
#include "report_text.h"

#include <cstdio>
#include <string>

namespace qvcheck {

namespace {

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

}  // namespace

void write_text_report(const planet_report& report, std::ostream& out) {
    out << report.planet << ", radius " << format("%.0f m", report.radius, 0) << radius_origin(report) << ": " << report.surfaces.size()
        << (report.surfaces.size() == 1 ? " surface" : " surfaces") << "\n";
    for (const surface_summary& s : report.surfaces) {
        out << "  " << s.file << ": " << s.patches << (s.patches == 1 ? " patch" : " patches");
        if (s.patches > 0)
            out << ", lat " << format("%.7f to %.7f", s.lat[0], s.lat[1]) << " deg, lon "
                << format("%.7f to %.7f", s.lon[0], s.lon[1]) << " deg, alt "
                << format("%.2f to %.2f", s.alt[0], s.alt[1]) << " m, window "
                << format("%g to %g", s.window[0], s.window[1]) << " m";
        out << "\n";
    }
    for (const problem& p : report.problems) {
        out << p.file;
        if (p.line > 0) out << ":" << p.line;
        out << ": " << p.message << " [" << p.kind << "]\n";
    }
    const size_t n = report.problems.size();
    if (n == 0) out << "no problems found\n";
    else out << n << (n == 1 ? " problem" : " problems") << " found\n";
}

}  // namespace qvcheck
