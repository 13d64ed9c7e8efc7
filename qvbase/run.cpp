// One run of qvbase (see run.h): find the planets and their bases, convert them,
// report, then write (or show, or take out) the files.
#include "run.h"

#include "arguments.h"
#include "dravost/names.h"
#include "file_system.h"
#include "planet_files.h"
#include "planet_plan.h"
#include "progress_bar.h"
#include "report.h"
#include "simulator_root.h"
#include "working_folder.h"

namespace {

struct planet_sources {
    planet_config config;
    std::vector<planet_base> bases;
};

// The planets to convert: those named, each of which must have a configuration
// file, or every configured planet that has bases. False with a message when a
// named planet has none.
bool find_planets(const base_options& options, std::vector<planet_sources>& planets, std::string& error) {
    const std::vector<std::string> names = options.planets.empty() ? configured_planets() : options.planets;
    for (const std::string& name : names) {
        planet_sources p;
        if (!read_planet_config(name, p.config)) {
            error = "no planet file Config\\" + name + ".cfg in " + options.root;
            return false;
        }
        p.bases = read_planet_bases(p.config);
        if (options.planets.empty() && p.bases.empty()) continue;
        planets.push_back(std::move(p));
    }
    if (planets.empty()) error = "no planet with bases in " + options.root + " (no Config\\<Planet>.cfg whose base folder holds a base file)";
    return !planets.empty();
}

// The planets --remove looks at: those named, or every folder of the engine's data folder.
std::vector<std::string> planets_to_clear(const base_options& options) {
    if (!options.planets.empty()) return options.planets;
    std::vector<std::string> names;
    for (const folder_entry& e : list_folder(DRAVOST_FOLDER "\\*.*"))
        if (e.folder && e.name != "." && e.name != "..") names.push_back(e.name);
    return names;
}

int remove_everything(const base_options& options, std::ostream& out, std::ostream& err) {
    const std::vector<std::string> planets = planets_to_clear(options);
    if (planets.empty()) out << "no planet folder in " DRAVOST_FOLDER ": nothing of qvbase to remove\n";
    for (const std::string& planet : planets) {
        out << planet << ":\n";
        std::string error;
        if (!remove_planet_files(planet, options.dry_run, out, error)) {
            err << "qvbase: " << error << "\n";
            return 2;
        }
    }
    return 0;
}

}  // namespace

int run_qvbase(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    base_options options;
    std::string error;
    if (!parse_base_arguments(args, options, error)) {
        err << "qvbase: " << error << "; usage: " << qvbase_usage << "\n";
        return 2;
    }
    if (options.help) {
        out << qvbase_help;
        return 0;
    }
    if (!options.root_given) options.root = default_root("qvbase", err);
    working_folder folder;
    if (!folder.enter_root(options.root, "qvbase", err)) return 2;
    if (options.remove) return remove_everything(options, out, err);

    std::vector<planet_sources> sources;
    if (!find_planets(options, sources, error)) {
        err << "qvbase: " << error << "\n";
        return 2;
    }
    // Converting first, with a progress bar over the base files; nothing is written yet.
    size_t files = 0, done = 0;
    for (const planet_sources& p : sources) files += p.bases.size();
    progress_bar bar;
    bar.out = &err;
    bar.what = "qvbase: converting";
    std::vector<planet_plan> plans;
    for (const planet_sources& p : sources)
        plans.push_back(plan_planet(p.config, p.bases, [&] {
            progress_update(bar, static_cast<double>(++done) / static_cast<double>(files));
        }));
    progress_finish(bar);

    object_counts counts;
    for (const planet_plan& plan : plans) {
        write_planet_report(plan, counts, out);
        if (!write_planet_files(plan, options.dry_run, out, error)) {
            out.flush();
            err << "qvbase: " << error << "\n";
            return 2;
        }
    }
    write_total_report(counts, out);
    return counts.problems == 0 ? 0 : 1;
}
