// Converting a planet's bases into surfaces (see planet_plan.h).
#include "planet_plan.h"

#include <algorithm>

#include "dravost/paths.h"
#include "dravost/text_ops.h"
#include "file_system.h"
#include "manifest_edit.h"

namespace {

// A name in small letters, digits and single '_' for everything else.
std::string name_part(const std::string& name) {
    std::string out;
    // Example: "Cape  Canaveral-2" gives "cape_canaveral_2"; each run of other characters becomes
    // one underscore, and none is put at the start.
    for (char c : dravost::lower_ascii(name)) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (keep) out += c;
        else if (!out.empty() && out.back() != '_') out += '_';
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    // A name with no letters or digits, such as "--", gives "base".
    return out.empty() ? "base" : out;
}

std::string file_stem(const std::string& path) {
    // With no backslash, rfind gives npos and npos + 1 wraps to 0, so the whole path is kept; with
    // no dot, the whole file name is the stem.
    const std::string file = path.substr(path.rfind('\\') + 1);
    return file.substr(0, file.rfind('.'));
}

// A simulator mesh by its FILE value, from the simulator's mesh folder.
bool read_simulator_mesh_file(const std::string& file, std::string& text, std::string& path) {
    // The path is set before the lookup, so a missing mesh still reports the path looked for, as
    // mesh_source requires.
    path = "Meshes\\" + file + ".msh";
    const std::string found = find_any_case(path);
    return !found.empty() && is_file(found) && read_whole_file(found, text) == 0;
}

// Problems become "not-converted" entries, and converted objects that still carry a reason become
// "mesh-incomplete"; skipped objects are not reported.
void add_object_problems(planet_plan& plan, const base_plan& b) {
    for (const object_report& r : b.conversion.objects) {
        const std::string what = std::string(object_type_word(r.type)) + ": ";
        if (r.outcome == conversion_outcome::problem)
            plan.problems.push_back(base_problem{b.path, r.line, what + r.reason, "not-converted"});
        else if (r.outcome == conversion_outcome::converted && !r.reason.empty())
            plan.problems.push_back(base_problem{b.path, r.line, what + r.reason, "mesh-incomplete"});
    }
}

}  // namespace

// Example: planet "Earth" gives "qvbase_earth_".
std::string mesh_prefix_of(const std::string& planet) { return qvbase_prefix + name_part(planet) + "_"; }

// The folder as it exists on disk in whatever letter case it has, or else the name planet_folder
// gives, for a folder still to be made.
std::string engine_planet_folder(const std::string& planet) {
    const std::string folder = dravost::planet_folder(planet);
    const std::string found = find_any_case(folder);
    return found.empty() ? folder : found;
}

planet_plan plan_planet(const planet_config& config, const std::vector<planet_base>& bases,
                        const std::function<void()>& converted_one) {
    planet_plan plan;
    plan.config = config;
    plan.folder = engine_planet_folder(config.name);
    // Reported once for the planet, and only when it has bases; each base is then still listed,
    // but with no surface.
    if (config.radius <= 0 && !bases.empty())
        plan.problems.push_back(base_problem{config.config_path, 0,
                                             "no Size: the planet's radius is not known, so its bases are not converted",
                                             "no-radius"});
    std::vector<std::string> taken;
    for (const planet_base& source : bases) {
        base_plan b;
        b.path = source.path;
        // A base without a name is named after its file.
        b.name = source.base.name.empty() ? file_stem(source.path) : source.base.name;
        const base_file& base = source.base;
        // The checks run in this order, so a dropped base reports only that, even when it also
        // lacks a location.
        if (!source.dropped.empty()) {
            plan.problems.push_back(base_problem{b.path, 0, source.dropped, "base-dropped"});
        } else if (!base.location_given) {
            plan.problems.push_back(base_problem{b.path, 0, "no Location with two numbers: the base is not converted",
                                                 "no-location"});
        } else if (config.radius > 0) {
            // One surface per base, its name unique on the planet.
            std::string surface = qvbase_prefix + name_part(b.name);
            // Example: a base "Alpha 2" takes qvbase_alpha_2, then a base "Alpha" takes
            // qvbase_alpha, and a second "Alpha" finds both qvbase_alpha and qvbase_alpha_2 taken
            // and gets qvbase_alpha_3.
            for (int k = 2; std::find(taken.begin(), taken.end(), surface) != taken.end(); ++k)
                surface = qvbase_prefix + name_part(b.name) + "_" + std::to_string(k);
            taken.push_back(surface);
            b.surface = surface;
            // The mesh prefix joins the planet's mesh prefix and the surface name without qvbase_,
            // e.g. "qvbase_earth_alpha_2_", so every mesh of the planet starts with its mesh
            // prefix and is found by the clean-up.
            b.conversion = convert_base(base, config.radius, b.path,
                                        mesh_prefix_of(config.name) + surface.substr(std::string(qvbase_prefix).size()) + "_",
                                        read_simulator_mesh_file);
            // A cut line above 0 marks where the object list ended early.
            if (base.list_cut_line > 0)
                plan.problems.push_back(base_problem{
                    b.path, base.list_cut_line,
                    base.list_cut_reason + ": the simulator ends the object list here, and draws (and qvbase converts) "
                                           "none of the objects after it",
                    "list-ends-early"});
            add_object_problems(plan, b);
        }
        // Every base goes into the plan, converted or not, and converted_one is called once per
        // base.
        plan.bases.push_back(std::move(b));
        if (converted_one) converted_one();
    }
    return plan;
}
