// Checking a planet (see planet_check.h). The engine loads it (load_planet, the
// steps of its own initqv and first setfor); the loader's problems are told with
// the reasons an author needs, and the loaded surfaces summarized and checked.
#include "planet_check.h"

#include <algorithm>

#include "definition_checks.h"
#include "dravost/geometry.h"
#include "dravost/paths.h"
#include "dravost/settings_text.h"
#include "loader_problems.h"
#include "window_check.h"

namespace qvcheck {

using namespace dravost;

namespace {

// 180 / pi: the loader's bounds are radians, and the report gives degrees.
constexpr double degrees_per_radian = 57.295779513082320876798;

// Patches are the inclusive range first_patch..last_patch. When last_patch is below first_patch,
// the count is 0 or less and every range stays 0.
surface_summary summarize(const planet_surfaces& loaded, const surface_info& s) {
    surface_summary out;
    out.file = s.file;
    out.patches = s.last_patch - s.first_patch + 1;
    if (out.patches <= 0) return out;
    out.lat[0] = s.minlat * degrees_per_radian;
    out.lat[1] = s.maxlat * degrees_per_radian;
    out.lon[0] = s.minlon * degrees_per_radian;
    out.lon[1] = s.maxlon * degrees_per_radian;
    // Out-of-range starting extremes, so the first corner replaces both ends.
    out.alt[0] = out.window[0] = 1e300;
    out.alt[1] = out.window[1] = -1e300;
    for (int32_t i = s.first_patch; i <= s.last_patch; ++i) {
        const patch_info p = patch_at(loaded, i);
        for (vec3 c : {p.p0, p.p1, p.p2}) {
            // c is a copy of the corner, so converting it leaves p unchanged. Its z is then read
            // as the altitude above the radius.
            to_spherical(c, loaded.radius);
            out.alt[0] = std::min(out.alt[0], c.z);
            out.alt[1] = std::max(out.alt[1], c.z);
        }
        out.window[0] = std::min(out.window[0], p.psa);
        out.window[1] = std::max(out.window[1], p.pea);
    }
    return out;
}

}  // namespace

std::string planet_manifest_path(const std::string& planet) { return manifest_path(planet_folder(planet)); }

checked_planet check_planet(const std::string& planet, double radius) {
    checked_planet checked;
    planet_report& report = checked.report;
    report.planet = planet;
    report.radius = radius;

    // The loader runs first. Its skipped entries become the first problems, with paths given
    // relative to the planet's folder.
    checked.loaded = load_planet(planet, radius);
    const planet_surfaces& loaded = checked.loaded;
    const std::string folder = planet_folder(planet);
    problem_list problems;
    for (const load_problem& p : loaded.problems) problems.push_back(told_problem(p, folder));

    std::vector<std::string> files;
    for (const surface_info& s : loaded.surfaces) {
        files.push_back(s.file);
        const definition_lines_facts facts = check_definition_lines(s.file, parse_file(s.file), problems);
        report.surfaces.push_back(summarize(loaded, s));
        // This reference into report.surfaces is used only in this pass of the loop. The next
        // push_back may move the vector.
        const surface_summary& summary = report.surfaces.back();
        // A surface without patches has no windows to check, so only the empty-surface problem is
        // recorded for it.
        if (summary.patches <= 0)
            problems.push_back(problem{"empty-surface", s.file, 0, "the file makes no triangle: the surface has no patches"});
        else
            check_windows(s.file, facts.first_maker_line, windows_of(loaded, s.first_patch, s.last_patch),
                          window_frame::planet, problems);
    }
    // The definition files go in in loading order, which gives the order the problems are sorted
    // in after the manifest's.
    sort_problems(problems, planet_manifest_path(planet), files);
    report.problems = std::move(problems);
    return checked;
}

}  // namespace qvcheck
