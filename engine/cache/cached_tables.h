// What of the surface tables the cache keeps for one planet, and the layout's
// version: everything the planet's load added (its surfaces, their patches and
// grids, the planet's flags), indices relative to the planet's first surface and
// patch. The only file of the cache that knows the tables' records.
#pragma once
#include <cstddef>
#include <cstdint>

#include "cache/cache_file.h"
#include "query/surface_tables.h"

namespace dravost {

// Raised whenever the records or the payload change, and whenever the loader or
// the index would build other tables from the same files: a cache of another
// version is built afresh.
constexpr uint32_t table_layout_version = 1;

// Writes the planet's part of the tables: surfaces from `first_surface` on (all the
// planet's, the last ones in the table) and their patches from `first_patch` on.
void put_planet_tables(cache_writer& w, const surface_tables& tables, int32_t planet, size_t first_surface,
                       size_t first_patch);

// Appends a planet's part read back to the tables (planet's surfaces, patches and
// grids after the ones there), its indices moved to where they now stand, every
// index checked. False when the payload is short or anything is out of place; the
// tables may then hold part of it, and the caller cuts them back.
bool get_planet_tables(cache_reader& r, surface_tables& tables, int32_t planet);

}  // namespace dravost
