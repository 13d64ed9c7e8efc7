// The surface catalogue (see catalogue.h). Manifest lines are taken as they stand
// apart from their capitals, which are made small: a line with a blank at its end
// names a file that normally does not exist and is skipped.
#include "load/catalogue.h"

#include "dravost/paths.h"
#include "dravost/settings_text.h"
#include "file_system.h"
#include "io_errors.h"
#include "load/surface_definition.h"

namespace dravost {

std::vector<std::string> listed_surface_files(const std::string& name, const load_sink& sink,
                                              consulted_files* consulted) {
    const std::string folder = planet_folder(name);
    const std::string manifest = manifest_path(folder);
    std::vector<std::string> files;
    note_consulted(consulted, manifest);
    if (!is_file(manifest)) return files;
    std::string text;
    if (read_whole_file(manifest, text) != io_ok) return files;
    int32_t number = 0;
    for (const std::string& line : split_lines(text)) {
        ++number;
        std::string path = definition_path(folder, line);
        note_consulted(consulted, path);
        if (is_file(path)) files.push_back(std::move(path));
        else if (wants_problems(sink))
            report_problem(sink, load_problem{load_problem_kind::manifest_entry, manifest, number, line,
                                              "names no file (" + path + "): the line is skipped"});
    }
    return files;
}

void load_planet_surfaces(int32_t planet, const std::string& name, double radius,
                          std::vector<surface_record>& surfaces, patch_table& patches,
                          const load_sink& sink, consulted_files* consulted) {
    // Which files exist is settled before any is loaded.
    for (const std::string& path : listed_surface_files(name, sink, consulted))
        surfaces.push_back(load_surface_file(planet, radius, path, patches, sink, consulted));
}

}  // namespace dravost
