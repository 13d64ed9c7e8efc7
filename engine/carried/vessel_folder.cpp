// Loading the Vessels folder (see vessel_folder.h). It is laid out like a planet's
// folder, so its manifest is read as a planet's is.
#include "carried/vessel_folder.h"

#include <cmath>

#include "dravost/names.h"
#include "load/catalogue.h"
#include "load/surface_definition.h"

namespace dravost {

int32_t find_carried_class(const carried_tables& carried, std::string_view name) {
    for (size_t i = 0; i < carried.classes.size(); ++i)
        if (carried.classes[i].name == name) return static_cast<int32_t>(i);
    return -1;
}

namespace {

carried_box box_of(const patch_record& p) {
    carried_box b;
    const vec3* corners[3] = {&p.p0, &p.p1, &p.p2};
    for (int k = 0; k < 3; ++k) {
        double lo = HUGE_VAL, hi = -HUGE_VAL;
        for (const vec3* c : corners) {
            const double x = k == 0 ? c->x : k == 1 ? c->y : c->z;
            lo = min2(lo, x);
            hi = max2(hi, x);
        }
        // Rounded outward: the float box holds the double one.
        float flo = static_cast<float>(lo), fhi = static_cast<float>(hi);
        if (static_cast<double>(flo) > lo) flo = std::nextafter(flo, -HUGE_VALF);
        if (static_cast<double>(fhi) < hi) fhi = std::nextafter(fhi, HUGE_VALF);
        b.lo[k] = flo;
        b.hi[k] = fhi;
    }
    return b;
}

}  // namespace

void index_carried_classes(carried_tables& carried) {
    carried.classes.clear();
    carried.boxes.clear();
    carried.boxes.reserve(carried.patches.size());
    for (const patch_record& p : carried.patches) carried.boxes.push_back(box_of(p));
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
    for (const std::string& path : listed_surface_files(VESSELS_FOLDER_NAME, sink))
        carried.definitions.push_back(load_carried_file(path, carried.patches, sink));
    index_carried_classes(carried);
}

}  // namespace dravost
