// Everything the elevation query reads of the surfaces: the planet, surface and
// patch tables the loader fills, and the index built over them.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "load/surface_records.h"
#include "query/surface_index.h"

namespace dravost {

struct surface_tables {
    std::vector<planet_record> planets;
    std::vector<surface_record> surfaces;
    patch_table patches;              // its size is the patch count
    std::vector<surface_grid> grids;  // the query's index, one per surface (index_surfaces)
};

// Builds the index of every surface that has none that fits it: called once a
// planet's surfaces are loaded (and by code that builds tables by hand).
void index_surfaces(surface_tables& tables);

// The box of patch i of the tables (on the planet of the surface that holds it).
patch_box patch_box_at(const surface_tables& tables, size_t patch);

// The planet's index in the table (exact, case-sensitive names), or -1.
int32_t find_planet(const surface_tables& tables, std::string_view name);

}  // namespace dravost
