// The surface catalogue (see catalogue.h). Manifest lines are taken as they stand
// apart from their capitals, which are made small: a line with a blank at its end
// names a file that normally does not exist and is skipped.
#include "catalogue.h"

#include "file_access.h"
#include "settings_text.h"
#include "surface_definition.h"

namespace dravost {

void load_planet_surfaces(int32_t planet, const std::string& name, double radius,
                          std::vector<surface_record>& surfaces, std::vector<patch_record>& patches) {
    const std::string folder = "dravost\\" + name;
    const std::string manifest = folder + "\\manifest.qvres";
    if (!file_exists(manifest)) return;
    std::string text;
    if (!read_file(manifest, text)) return;
    // Which files exist is settled before any is loaded.
    std::vector<std::string> files;
    for (const std::string& line : split_lines(text)) {
        std::string path = folder + "\\" + lower_ascii(line) + ".cfg";
        if (file_exists(path)) files.push_back(path);
    }
    for (const std::string& path : files) surfaces.push_back(load_surface_file(planet, radius, path, patches));
}

void load_planet(int32_t planet) {
    const planet_record& p = eng.planets[static_cast<size_t>(planet)];
    load_planet_surfaces(planet, p.name, p.radius, eng.surfaces, eng.patches);
    index_surfaces();
}

}  // namespace dravost
