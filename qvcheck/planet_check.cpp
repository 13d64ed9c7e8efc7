// Checking a planet (see planet_check.h). The engine loads it (load_planet, the
// steps of its own initqv and first setfor); the loader's problems are told with
// the reasons an author needs, and the loaded surfaces summarized and checked.
#include "planet_check.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "definition_checks.h"
#include "dravost/geometry.h"
#include "dravost/load_problems.h"
#include "dravost/paths.h"
#include "dravost/settings_text.h"
#include "manifest_reasons.h"

namespace qvcheck {

using namespace dravost;

namespace {

const char* kind_name(load_problem_kind kind) {
    switch (kind) {
        case load_problem_kind::manifest_entry: return "manifest-entry";
        case load_problem_kind::missing_mesh: return "missing-mesh";
        case load_problem_kind::bad_index: return "bad-index";
        case load_problem_kind::degenerate_triangle: return "degenerate-triangle";
        case load_problem_kind::truncated_mesh: return "truncated-mesh";
        case load_problem_kind::stray_corner: return "stray-corner";
        case load_problem_kind::no_class: return "no-class";
        case load_problem_kind::repeated_class: return "repeated-class";
        case load_problem_kind::not_for_here: return "not-for-here";
    }
    return "unknown";
}

// A loader's problem as the report tells it; a manifest line's with the reason the
// file it names is missing.
problem told(const load_problem& p, const std::string& folder) {
    problem q{kind_name(p.kind), p.file, p.line, p.message};
    if (p.kind == load_problem_kind::manifest_entry) q.message = manifest_reason(folder, p.subject);
    return q;
}

constexpr double degrees_per_radian = 57.295779513082320876798;

std::string number(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

surface_summary summarize(const planet_surfaces& loaded, const surface_info& s) {
    surface_summary out;
    out.file = s.file;
    out.patches = s.last_patch - s.first_patch + 1;
    if (out.patches <= 0) return out;
    out.lat[0] = s.minlat * degrees_per_radian;
    out.lat[1] = s.maxlat * degrees_per_radian;
    out.lon[0] = s.minlon * degrees_per_radian;
    out.lon[1] = s.maxlon * degrees_per_radian;
    out.alt[0] = out.window[0] = 1e300;
    out.alt[1] = out.window[1] = -1e300;
    for (int32_t i = s.first_patch; i <= s.last_patch; ++i) {
        const patch_info p = patch_at(loaded, i);
        for (vec3 c : {p.p0, p.p1, p.p2}) {
            to_spherical(c, loaded.radius);
            out.alt[0] = std::min(out.alt[0], c.z);
            out.alt[1] = std::max(out.alt[1], c.z);
        }
        out.window[0] = std::min(out.window[0], p.psa);
        out.window[1] = std::max(out.window[1], p.pea);
    }
    return out;
}

// Patches that count for no altitude but one (psa = pea) or none (pea < psa).
void check_window(const surface_summary& summary, const planet_surfaces& loaded, const surface_info& s,
                  int32_t line, problem_list& out) {
    int32_t closed = 0;
    patch_info first_closed;
    for (int32_t i = s.first_patch; i <= s.last_patch; ++i) {
        const patch_info p = patch_at(loaded, i);
        if (p.pea > p.psa) continue;
        if (!closed) first_closed = p;
        ++closed;
    }
    const patch_info* example = &first_closed;
    if (!closed) return;
    const std::string which = closed == summary.patches ? "its patches" : std::to_string(closed) + " of its " +
                                                                             std::to_string(summary.patches) + " patches";
    std::string message;
    if (example->psa == 0 && example->pea == 0)
        message = "psa and pea are both 0 or missing: " + which +
                  " count only for a vessel at an altitude of exactly 0 (set psa and pea before the lines that "
                  "make triangles, e.g. psa = -10 and pea = 500)";
    else if (example->psa == example->pea)
        message = "psa and pea are both " + number(example->psa) + ": " + which +
                  " count only for a vessel at exactly that altitude";
    else
        message = "pea (" + number(example->pea) + ") is below psa (" + number(example->psa) + "): " + which +
                  " count for no altitude";
    out.push_back(problem{"zero-window", summary.file, line, message});
}

// The order problems are listed in: the manifest, then each definition file
// followed by the meshes it names; within a file by line.
void sort_problems(problem_list& problems, const std::string& manifest, const std::vector<std::string>& files) {
    std::map<std::string, size_t> rank;
    auto place = [&](const std::string& f) { rank.emplace(f, rank.size()); };
    place(manifest);
    for (const std::string& f : files) {
        place(f);
        for (const parsed_line& l : parse_file(f))
            if (l.key == "mesh") place(mesh_path(l.value));
    }
    auto rank_of = [&](const std::string& f) {
        auto it = rank.find(f);
        return it == rank.end() ? rank.size() : it->second;
    };
    std::stable_sort(problems.begin(), problems.end(), [&](const problem& a, const problem& b) {
        const size_t ra = rank_of(a.file), rb = rank_of(b.file);
        return ra != rb ? ra < rb : a.line < b.line;
    });
    // A mesh used twice is read twice: its problems are told once.
    problems.erase(std::unique(problems.begin(), problems.end(),
                               [](const problem& a, const problem& b) {
                                   return a.file == b.file && a.line == b.line && a.kind == b.kind &&
                                          a.message == b.message;
                               }),
                   problems.end());
}

}  // namespace

std::string planet_manifest_path(const std::string& planet) { return manifest_path(planet_folder(planet)); }

checked_planet check_planet(const std::string& planet, double radius) {
    checked_planet checked;
    planet_report& report = checked.report;
    report.planet = planet;
    report.radius = radius;

    checked.loaded = load_planet(planet, radius);
    const planet_surfaces& loaded = checked.loaded;
    const std::string folder = planet_folder(planet);
    problem_list problems;
    for (const load_problem& p : loaded.problems) problems.push_back(told(p, folder));

    std::vector<std::string> files;
    for (const surface_info& s : loaded.surfaces) {
        files.push_back(s.file);
        const definition_lines_facts facts = check_definition_lines(s.file, parse_file(s.file), problems);
        report.surfaces.push_back(summarize(loaded, s));
        const surface_summary& summary = report.surfaces.back();
        if (summary.patches <= 0)
            problems.push_back(problem{"empty-surface", s.file, 0, "the file makes no triangle: the surface has no patches"});
        else
            check_window(summary, loaded, s, facts.first_maker_line, problems);
    }
    sort_problems(problems, planet_manifest_path(planet), files);
    report.problems = std::move(problems);
    return checked;
}

}  // namespace qvcheck
