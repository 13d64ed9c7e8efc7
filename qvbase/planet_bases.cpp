// Finding a planet's bases as the simulator does (see planet_bases.h).
#include "planet_bases.h"

#include "dravost/text_ops.h"

std::vector<planet_base> read_planet_bases(const planet_config& planet) {
    std::vector<planet_base> bases;
    // An empty folder name means no base folder was found, so the planet has no bases.
    if (planet.base_folder_found.empty()) return bases;
    for (const folder_entry& e : sorted_listing(planet.base_folder_found, "*.cfg")) {
        planet_base b;
        b.path = planet.base_folder_found + "\\" + e.name;
        std::string text;
        if (e.folder || read_whole_file(b.path, text) != 0 || !is_base_file(text)) continue;
        b.base = read_base_file(text);
        // Only earlier bases that are kept are compared, so a duplicate's reason names the base
        // that actually holds the name; a base with an empty name is never dropped for it.
        for (const planet_base& before : bases)
            if (!b.base.name.empty() && before.dropped.empty() && dravost::lower_ascii(before.base.name) == dravost::lower_ascii(b.base.name))
                b.dropped = "the name \"" + b.base.name + "\" is taken by " + before.path + ": the simulator drops it";
        bases.push_back(std::move(b));
    }
    return bases;
}
