// One run of qvcheck (see run.h): check the arguments and the folder, load and
// check the planet or the Vessels folder, print the report, draw the map.
#include "run.h"

#include <algorithm>

#include "arguments.h"
#include "class_map.h"
#include "dravost/paths.h"
#include "elevation_grid.h"
#include "file_system.h"
#include "map_picture.h"
#include "planet_check.h"
#include "planet_config.h"
#include "planet_radii.h"
#include "png_file.h"
#include "progress_bar.h"
#include "report_json.h"
#include "report_text.h"
#include "simulator_root.h"
#include "vessels_check.h"
#include "working_folder.h"

namespace qvcheck {

namespace {

void show_progress(void* context, double done) { progress_update(*static_cast<progress_bar*>(context), done); }

// The name of a surface on the map: its definition file's name without ".cfg".
std::string surface_name(const std::string& file) { return dravost::surface_name_of(file.substr(file.rfind('\\') + 1)); }

std::string degrees_text(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6f", v);
    return buf;
}

// The map's height in pixels: the region's own at the map's width, or what --size
// leaves above the legend (its height is the whole picture's); false with a message
// when that leaves no row.
bool map_height(const check_options& options, int natural, int& height, std::ostream& err) {
    height = options.height > 0 ? options.height - legend_rows(options.width) : natural;
    if (height >= 1) return true;
    err << "qvcheck: --size " << options.width << "x" << options.height
        << " leaves no room for the map above its legend (" << legend_rows(options.width) << " rows): give a height above "
        << legend_rows(options.width) << "\n";
    return false;
}

// Draws and writes the map; false with a message when it cannot.
bool draw_planet_map(const check_options& options, const checked_planet& checked, const std::string& file,
                     std::ostream& err) {
    const planet_report& report = checked.report;
    map_region region;
    if (options.region_given) {
        region.lat_min = std::min(options.region[0], options.region[2]);
        region.lat_max = std::max(options.region[0], options.region[2]);
        region.lon_min = std::min(options.region[1], options.region[3]);
        region.lon_max = std::max(options.region[1], options.region[3]);
    } else if (!surfaces_region(checked.loaded, region)) {
        err << "qvcheck: no surface has a patch, so there is no map to draw (use --region for an empty one)\n";
        return false;
    }
    const int width = options.width;
    int height = 0;
    if (!map_height(options, height_for(region, width), height, err)) return false;
    progress_bar bar;
    bar.out = &err;
    bar.what = "qvcheck: map";
    const elevation_grid grid = sample_elevations(checked.loaded, region, width, height,
                                                  grid_progress{show_progress, &bar});
    progress_finish(bar);

    std::vector<map_label> labels;
    if (report.surfaces.size() <= 24)
        for (const surface_summary& s : report.surfaces)
            if (s.patches > 0)
                labels.push_back(map_label{surface_name(s.file) + " " + tick_text(s.alt[1], 0.01) + " m", s.lat[1],
                                           (s.lon[0] + s.lon[1]) / 2});
    const std::string title = report.planet + ": lat " + degrees_text(region.lat_min) + " to " +
                              degrees_text(region.lat_max) + ", lon " + degrees_text(region.lon_min) + " to " +
                              degrees_text(region.lon_max) + " deg";
    if (!write_png(draw_map(grid, labels, title), file)) {
        err << "qvcheck: cannot write the map " << file << "\n";
        return false;
    }
    return true;
}

std::string metres_text(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// The class a map of Vessels shows: --class, else the first class loaded (said on
// standard error when there are more); false with a message when there is none.
bool class_to_draw(const check_options& options, const vessels_report& report, std::string& name, std::ostream& err) {
    const std::vector<std::string>& classes = report.classes;
    name = options.class_name;
    if (!name.empty()) {
        if (std::find(classes.begin(), classes.end(), name) != classes.end()) return true;
        err << "qvcheck: no definition names class \"" << name << "\""
            << (classes.empty() ? std::string() : " (classes: " + joined(classes) + ")") << ", so there is no map to draw\n";
        return false;
    }
    if (classes.empty()) {
        err << "qvcheck: no definition names a class, so there is no map to draw\n";
        return false;
    }
    name = classes.front();
    if (classes.size() > 1)
        err << "qvcheck: the map shows class " << name << ", the first of " << classes.size() << " (" << joined(classes)
            << "): name another with --class\n";
    return true;
}

// Draws and writes the map of a class's carried surfaces; false with a message
// when it cannot.
bool draw_class_map(const check_options& options, const checked_vessels& checked, const std::string& file,
                    std::ostream& err) {
    const vessels_report& report = checked.report;
    std::string name;
    if (!class_to_draw(options, report, name, err)) return false;
    map_region region;
    if (!class_region(checked.loaded, name, region)) {
        err << "qvcheck: class " << name << " carries no triangle, so there is no map to draw\n";
        return false;
    }
    const int width = options.width;
    int height = 0;
    if (!map_height(options, class_map_height(region, width), height, err)) return false;
    progress_bar bar;
    bar.out = &err;
    bar.what = "qvcheck: map";
    const elevation_grid grid =
        sample_class_heights(checked.loaded, name, region, width, height, grid_progress{show_progress, &bar});
    progress_finish(bar);

    std::vector<map_label> labels;
    for (const carried_summary& s : report.surfaces)
        if (s.class_name == name && s.patches > 0)
            labels.push_back(map_label{surface_name(s.file) + " " + tick_text(s.y[1], 0.01) + " m", s.z[1],
                                       (s.x[0] + s.x[1]) / 2});
    const std::string title = "Vessels, class " + name + ": x " + metres_text(region.lon_min) + " to " +
                              metres_text(region.lon_max) + " m (right), z " + metres_text(region.lat_min) + " to " +
                              metres_text(region.lat_max) + " m (forward, up)";
    const std::string note = "height (y) above the vessel's centre of gravity, metres; grey: no surface";
    if (!write_png(draw_map(grid, labels, title, note), file)) {
        err << "qvcheck: cannot write the map " << file << "\n";
        return false;
    }
    return true;
}

// Checks the Vessels folder below the working directory, reports it and draws a
// class's map; the exit code.
int run_vessels(const check_options& options, const std::string& map_file, std::ostream& out, std::ostream& err) {
    const std::string manifest = vessels_manifest_path();
    if (!is_file(manifest)) {
        err << "qvcheck: no manifest " << manifest << " in " << options.root << "\n";
        return 2;
    }
    const checked_vessels checked = check_vessels();
    if (options.json) write_json_report(checked.report, out);
    else write_text_report(checked.report, out);
    out.flush();
    if (!options.map.empty() && !draw_class_map(options, checked, map_file, err)) return 2;
    return checked.report.problems.empty() ? 0 : 1;
}

// The planet's radius: --radius, else the Size of the simulator's own planet file
// (in the working directory, the simulator folder), else qvcheck's table. False when
// none gives one.
bool find_radius(const check_options& options, double& radius, planet_report::radius_source& from,
                 std::string& file) {
    planet_config config;
    if (options.radius_given) {
        radius = options.radius;
        from = planet_report::radius_source::option;
    } else if (read_planet_config(options.planet, config) && config.radius > 0) {
        radius = config.radius;
        from = planet_report::radius_source::planet_file;
        file = config.config_path;
    } else if (known_radius(options.planet, radius)) {
        from = planet_report::radius_source::table;
    } else {
        return false;
    }
    return true;
}

}  // namespace

int run_qvcheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    check_options options;
    std::string error;
    if (!parse_arguments(args, options, error)) {
        err << "qvcheck: " << error << "; usage: " << qvcheck_usage << "\n";
        return 2;
    }
    if (options.help) {
        out << qvcheck_help;
        return 0;
    }
    // The map's path as given from the working directory, before --root's folder is entered.
    const std::string map_file = options.map.empty() ? std::string() : absolute_path(options.map);
    if (!options.root_given) options.root = default_root("qvcheck", err);
    working_folder folder;
    if (!folder.enter_root(options.root, "qvcheck", err)) return 2;
    if (checks_vessels(options)) return run_vessels(options, map_file, out, err);
    double radius = 0;
    planet_report::radius_source radius_from = planet_report::radius_source::unsaid;
    std::string radius_file;
    if (!find_radius(options, radius, radius_from, radius_file)) {
        err << "qvcheck: \"" << options.planet << "\" has no Size in a file Config\\" << options.planet
            << ".cfg and is not a body of the default solar system: give its mean radius in metres with --radius\n";
        return 2;
    }
    const std::string manifest = planet_manifest_path(options.planet);
    if (!is_file(manifest)) {
        err << "qvcheck: no manifest " << manifest << " in " << options.root << "\n";
        return 2;
    }

    checked_planet checked = check_planet(options.planet, radius);
    checked.report.radius_from = radius_from;
    checked.report.radius_file = radius_file;
    const planet_report& report = checked.report;
    if (options.json) write_json_report(report, out);
    else write_text_report(report, out);
    out.flush();

    if (!options.map.empty() && !draw_planet_map(options, checked, map_file, err)) return 2;
    return report.problems.empty() ? 0 : 1;
}

}  // namespace qvcheck
