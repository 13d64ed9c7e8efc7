// The engine's public interface to the surfaces vessels carry, for our own tools
// (dravost/vessel_surfaces.h): the Vessels folder loaded as initqv loads it, into
// tables of its own.
#include "dravost/vessel_surfaces.h"

#include "carried/vessel_folder.h"
#include "math/line_triangle.h"
#include "text/settings.h"

namespace dravost {

// The returned record keeps this alive through its engine member, so the carried tables stay
// readable after the load returns.
struct loaded_vessels {
    engine_settings settings;
    carried_tables carried;
};

namespace {

// The context is the result's problem list; each reported problem is appended in the order the
// loader reports it.
void collect(void* context, const load_problem& problem) {
    static_cast<std::vector<load_problem>*>(context)->push_back(problem);
}

}  // namespace

vessel_surfaces load_vessel_surfaces(const std::string& settings_path) {
    auto engine = std::make_shared<loaded_vessels>();
    engine->settings = read_settings_file(settings_path);
    vessel_surfaces out;
    load_vessel_folder(engine->carried, load_sink{collect, &out.problems});
    // One entry per carried definition, in table order, with its file, class, class lines and
    // patch range.
    for (const carried_definition& d : engine->carried.definitions)
        out.surfaces.push_back(carried_surface_info{d.file, d.class_name, d.class_lines, d.first, d.last});
    out.engine = std::move(engine);
    return out;
}

std::vector<std::string> carried_classes(const vessel_surfaces& loaded) {
    std::vector<std::string> names;
    if (loaded.engine)
        for (const carried_class& c : loaded.engine->carried.classes) names.push_back(c.name);
    return names;
}

int32_t patch_count(const vessel_surfaces& loaded) {
    return loaded.engine ? static_cast<int32_t>(loaded.engine->carried.patches.size()) : 0;
}

// The patch table is indexed directly: the engine must be loaded and the index must lie below
// patch_count.
patch_info patch_at(const vessel_surfaces& loaded, int32_t index) {
    const carried_patch& p = loaded.engine->carried.patches[static_cast<size_t>(index)];
    return patch_info{p.p0, p.p1, p.p2, p.psa, p.pea};
}

// The height is found by casting a vertical line downward at (x, z) through the class's index;
// with no engine, an unknown class or no triangles, the empty result comes back.
elevation_result class_height_at(const vessel_surfaces& loaded, const std::string& class_name, double x, double z) {
    elevation_result r;
    if (!loaded.engine) return r;
    const carried_tables& carried = loaded.engine->carried;
    const int32_t c = find_carried_class(carried, class_name);
    if (c < 0) return r;
    const carried_index& index = carried.classes[static_cast<size_t>(c)].index;
    if (index.triangles == 0) return r;
    // The start lies one unit above the index's highest y, so every triangle of the class is below
    // it: with hi.y = 12, the line passes (x, 13, z) and (x, 12, z).
    const vec3 start = mkvec(x, index.hi.y + 1, z), dir = mkvec(0, -1, 0);
    const prepared_line line = prepare_line(start, vadd(start, dir));
    for_each_candidate(index, make_local_line(index, start, dir), carried.patches.data(), [&](uint32_t i) {
        const carried_patch& p = carried.patches[i];
        // Every candidate the index offers is counted as a test, hit or not.
        ++r.tests;
        const crossing hit = cross_triangle(line, p.p0, p.p1, p.p2);
        if (!hit.hit) return;
        const auto patch = static_cast<int32_t>(i);
        // The highest crossing is kept; at equal heights the lower patch number wins, so the
        // answer does not depend on the order in which candidates arrive.
        if (!r.hit || hit.point.y > r.height || (hit.point.y == r.height && patch < r.patch)) {
            r.hit = true;
            r.height = hit.point.y;
            r.patch = patch;
        }
    });
    // Only a hit marks the result carried and names the definition that owns the patch.
    if (r.hit) {
        r.carried = true;
        r.surface = definition_of_patch(carried, r.patch);
    }
    return r;
}

}  // namespace dravost
