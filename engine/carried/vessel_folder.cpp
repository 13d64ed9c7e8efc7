// Loading the Vessels folder (see vessel_folder.h). It is laid out like a planet's
// folder, so its manifest is read as a planet's is.
#include "carried/vessel_folder.h"

#include "dravost/names.h"
#include "load/catalogue.h"
#include "load/surface_definition.h"

namespace dravost {

int32_t find_carried_class(const carried_tables& carried, std::string_view name) {
    for (size_t i = 0; i < carried.classes.size(); ++i)
        if (carried.classes[i].name == name) return static_cast<int32_t>(i);
    return -1;
}

int32_t definition_of_patch(const carried_tables& carried, int32_t patch) {
    for (size_t d = 0; d < carried.definitions.size(); ++d)
        if (carried.definitions[d].first <= patch && patch <= carried.definitions[d].last)
            return static_cast<int32_t>(d);
    return -1;
}

void index_carried_classes(carried_tables& carried) {
    carried.classes.clear();
    for (size_t d = 0; d < carried.definitions.size(); ++d) {
        const carried_definition& def = carried.definitions[d];
        // No vessel carries it: a vessel without a class has the empty name, and must
        // not take up what names no class.
        if (def.class_name.empty()) continue;
        int32_t c = find_carried_class(carried, def.class_name);
        if (c < 0) {
            carried.classes.push_back(carried_class{def.class_name, {}, {}});
            c = static_cast<int32_t>(carried.classes.size() - 1);
        }
        carried.classes[static_cast<size_t>(c)].definitions.push_back(static_cast<int32_t>(d));
    }
    for (carried_class& cls : carried.classes) {
        std::vector<uint32_t> members;
        for (int32_t d : cls.definitions) {
            const carried_definition& def = carried.definitions[static_cast<size_t>(d)];
            for (int32_t p = def.first; p <= def.last; ++p) members.push_back(static_cast<uint32_t>(p));
        }
        build_carried_index(cls.index, carried.patches, members);
    }
}

void load_vessel_folder(carried_tables& carried, const load_sink& sink) {
    carried = carried_tables{};
    // The loader makes planet patches; their boxes mean nothing here, and only the
    // corners and windows are kept.
    patch_table loaded;
    for (const std::string& path : listed_surface_files(VESSELS_FOLDER_NAME, sink))
        carried.definitions.push_back(load_carried_file(path, loaded, sink));
    carried.patches.reserve(loaded.size());
    for (size_t i = 0; i < loaded.size(); ++i) {
        const patch_record p = loaded[i];
        carried.patches.push_back(carried_patch{p.p0, p.p1, p.p2, p.psa, p.pea});
    }
    loaded.clear();
    index_carried_classes(carried);
}

}  // namespace dravost
