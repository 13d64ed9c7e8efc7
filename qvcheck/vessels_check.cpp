// Checking the Vessels folder (see vessels_check.h). The engine loads it
// (load_vessel_surfaces); the loader's problems are told as for a planet, each
// definition is summarized in the vessel's frame and checked, and each class is
// checked as a whole: one whose definitions make no triangle carries nothing, and
// one the simulator folder has no vessel class file for is noted.
#include "vessels_check.h"

#include <algorithm>

#include "definition_checks.h"
#include "dravost/definition_format.h"
#include "dravost/paths.h"
#include "dravost/settings_text.h"
#include "file_system.h"
#include "loader_problems.h"
#include "window_check.h"

namespace qvcheck {

using namespace dravost;

namespace {

carried_summary summarize(const vessel_surfaces& loaded, const carried_surface_info& s) {
    carried_summary out;
    out.file = s.file;
    out.class_name = s.class_name;
    out.patches = s.last_patch - s.first_patch + 1;
    if (out.patches <= 0) return out;
    double* const ranges[4] = {out.x, out.y, out.z, out.window};
    for (double* r : ranges) {
        r[0] = 1e300;
        r[1] = -1e300;
    }
    for (int32_t i = s.first_patch; i <= s.last_patch; ++i) {
        const patch_info p = patch_at(loaded, i);
        for (const vec3& c : {p.p0, p.p1, p.p2}) {
            const double at[3] = {c.x, c.y, c.z};
            for (int k = 0; k < 3; ++k) {
                ranges[k][0] = std::min(ranges[k][0], at[k]);
                ranges[k][1] = std::max(ranges[k][1], at[k]);
            }
        }
        out.window[0] = std::min(out.window[0], p.psa);
        out.window[1] = std::max(out.window[1], p.pea);
    }
    return out;
}

// The line that names the file's class: the last class line (the one that counts);
// 0 when there is none.
int32_t class_line(const parsed_lines& lines) {
    int32_t line = 0;
    for (const parsed_line& l : lines)
        if (l.key == definition_key_info(definition_key::carrier_class).name) line = l.line;
    return line;
}

// A class and what it carries: its definitions and their patches.
struct class_facts {
    std::string name;
    std::vector<size_t> surfaces;  // indices in the report's surfaces
    int32_t patches = 0;
};

std::vector<class_facts> classes_of(const std::vector<carried_summary>& surfaces) {
    std::vector<class_facts> classes;
    for (size_t i = 0; i < surfaces.size(); ++i) {
        const carried_summary& s = surfaces[i];
        if (s.class_name.empty()) continue;
        auto it = std::find_if(classes.begin(), classes.end(), [&](const class_facts& c) { return c.name == s.class_name; });
        if (it == classes.end()) it = classes.insert(classes.end(), class_facts{s.class_name, {}, 0});
        it->surfaces.push_back(i);
        it->patches += std::max(0, s.patches);
    }
    return classes;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// A class line that names no class, or a name with blanks at an end (a blank before a
// comment stays in the value): the engine compares names exactly, so no vessel of
// the class meant carries the surface.
void check_class_name(const carried_surface_info& s, int32_t line, problem_list& out) {
    const std::string& name = s.class_name;
    if (name.empty()) return;  // the loader tells a file without a class, and a class line that names none
    const bool leading = is_blank(name.front()), trailing = is_blank(name.back());
    if (!leading && !trailing) return;
    size_t b = 0, e = name.size();
    while (b < e && is_blank(name[b])) ++b;
    while (e > b && is_blank(name[e - 1])) --e;
    const char* where = leading && trailing ? "blanks at both ends" : leading ? "a leading blank" : "a trailing blank";
    out.push_back(problem{"class-blank", s.file, line,
                          "the class name \"" + name + "\" has " + where +
                              " (a blank before a comment stays in it): names are compared exactly, so vessels of class \"" +
                              name.substr(b, e - b) + "\" do not carry the surface"});
}

std::string file_list(const std::vector<carried_summary>& surfaces, const std::vector<size_t>& which) {
    std::string out;
    for (size_t i : which) out += (out.empty() ? "" : ", ") + surfaces[i].file;
    return out;
}

}  // namespace

std::string vessels_manifest_path() { return manifest_path(vessels_folder()); }

std::string vessel_class_file(const std::string& class_name) { return "Config\\Vessels\\" + class_name + ".cfg"; }

checked_vessels check_vessels() {
    checked_vessels checked;
    vessels_report& report = checked.report;
    checked.loaded = load_vessel_surfaces();
    const vessel_surfaces& loaded = checked.loaded;
    problem_list problems;
    for (const load_problem& p : loaded.problems) problems.push_back(told_problem(p, vessels_folder()));

    std::vector<std::string> files;
    std::vector<int32_t> class_lines;
    for (const carried_surface_info& s : loaded.surfaces) {
        files.push_back(s.file);
        const parsed_lines lines = parse_file(s.file);
        const definition_lines_facts facts = check_definition_lines(s.file, lines, problems);
        class_lines.push_back(class_line(lines));
        report.surfaces.push_back(summarize(loaded, s));
        check_class_name(s, class_lines.back(), problems);
        if (report.surfaces.back().patches > 0)
            check_windows(s.file, facts.first_maker_line, windows_of(loaded, s.first_patch, s.last_patch),
                          window_frame::carried, problems);
    }

    const std::vector<class_facts> classes = classes_of(report.surfaces);
    for (const class_facts& c : classes) {
        report.classes.push_back(c.name);
        const carried_summary& first = report.surfaces[c.surfaces.front()];
        const int32_t line = class_lines[c.surfaces.front()];
        if (c.patches == 0)
            problems.push_back(problem{"empty-class", first.file, line,
                                       "class \"" + c.name + "\" carries no triangle: " +
                                           (c.surfaces.size() == 1 ? "its one definition makes none"
                                                                   : "none of its definitions (" +
                                                                         file_list(report.surfaces, c.surfaces) +
                                                                         ") makes one")});
        if (!is_file(vessel_class_file(c.name)))
            report.notes.push_back(problem{"no-vessel-class", first.file, line,
                                           "no vessel class file " + vessel_class_file(c.name) +
                                               " in the simulator's folder: is \"" + c.name +
                                               "\" the class name as the vessels give it? It is compared exactly, "
                                               "letter case included"});
    }
    // A definition that makes no triangle, unless its class's problem says so.
    for (size_t i = 0; i < report.surfaces.size(); ++i) {
        const carried_summary& s = report.surfaces[i];
        if (s.patches > 0) continue;
        const auto c = std::find_if(classes.begin(), classes.end(), [&](const class_facts& f) { return f.name == s.class_name; });
        if (c != classes.end() && c->patches == 0) continue;
        problems.push_back(problem{"empty-surface", s.file, 0, "the file makes no triangle: the surface has no patches"});
    }
    sort_problems(problems, vessels_manifest_path(), files);
    report.problems = std::move(problems);
    return checked;
}

}  // namespace qvcheck
