// The query's tables (see surface_tables.h).
#include "query/surface_tables.h"

#include "load/patches.h"

namespace dravost {

// Grids are built in two passes: every surface whose grid does not fit is planned first, while the
// rough boxes loading kept are still there, and only after those are dropped are the cells filled.
// Resizing keeps the grids already held, so surfaces that still fit are left as they are.
void index_surfaces(surface_tables& tables) {
    tables.grids.resize(tables.surfaces.size());
    // Every box is taken from the rough ones loading kept, or worked out from the
    // corners; the rough boxes are dropped before the cells are filled.
    auto radius_of = [&](const surface_record& s) {
        // A surface naming no planet in the table gets radius 0.
        const bool known = s.planet >= 0 && static_cast<size_t>(s.planet) < tables.planets.size();
        return known ? tables.planets[static_cast<size_t>(s.planet)].radius : 0;
    };
    std::vector<std::pair<size_t, grid_plan>> plans;
    for (size_t i = 0; i < tables.surfaces.size(); ++i) {
        const surface_record& s = tables.surfaces[i];
        const surface_grid& g = tables.grids[i];
        // Same test as grid_fits: a changed patch range or an empty grid means the surface is
        // indexed again.
        if (g.first != s.first || g.last != s.last || g.rows == 0)
            plans.emplace_back(i, plan_surface_grid(s, tables.patches, radius_of(s)));
    }
    tables.patches.drop_spherical();
    // Must follow every plan, since each plan reads the rough boxes; the fill works only from the
    // corners.
    tables.patches.drop_rough_boxes();
    for (auto& [i, plan] : plans)
        tables.grids[i] = fill_surface_grid(std::move(plan), tables.patches, radius_of(tables.surfaces[i]));
    // Cleared for every planet, then set again for each planet with a valid index that has at
    // least one surface on the mean sphere.
    for (planet_record& p : tables.planets) p.sphere_surfaces = false;
    for (const surface_record& s : tables.surfaces)
        if (s.on_sphere && s.planet >= 0 && static_cast<size_t>(s.planet) < tables.planets.size())
            tables.planets[static_cast<size_t>(s.planet)].sphere_surfaces = true;
}

patch_box patch_box_at(const surface_tables& tables, size_t patch) {
    double radius = 0;
    // No early exit: the last surface whose range holds the patch gives the radius, and 0 is used
    // when none does.
    for (const surface_record& s : tables.surfaces)
        if (s.first <= static_cast<int64_t>(patch) && static_cast<int64_t>(patch) <= s.last && s.planet >= 0 &&
            static_cast<size_t>(s.planet) < tables.planets.size())
            radius = tables.planets[static_cast<size_t>(s.planet)].radius;
    return box_of_patch(tables.patches[patch], radius);
}

int32_t find_planet(const surface_tables& tables, std::string_view name) {
    // The first planet with that name wins.
    for (size_t i = 0; i < tables.planets.size(); ++i)
        if (tables.planets[i].name == name) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace dravost
