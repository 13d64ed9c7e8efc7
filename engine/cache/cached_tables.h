// What of the surface tables the cache keeps for one planet, and the layout's
// version: everything the planet's load added (its surfaces, their patches with
// their corners and windows, their grids, the planet's flags), indices relative to
// where the planet's part starts. The only file of the cache that knows the tables'
// records.
#pragma once
#include <cstddef>
#include <cstdint>

#include "cache/cache_file.h"
#include "query/surface_tables.h"

namespace dravost {

// Raised whenever the records or the payload change, and whenever the loader or
// the index would build other tables from the same files: a cache of another
// version is built afresh.
constexpr uint32_t table_layout_version = 4;

// Where a planet's part of the tables starts: the tables' sizes before its load.
struct table_marks {
    size_t surfaces = 0, patches = 0, corners = 0, windows = 0;
};
table_marks marks_of(const surface_tables& tables);

// Writes the planet's part of the tables: everything from the marks on.
void put_planet_tables(cache_writer& w, const surface_tables& tables, int32_t planet, const table_marks& from);

// Appends a planet's part read back to the tables, its indices moved to where they
// now stand, every index checked. False when the payload is short or anything is
// out of place; the tables may then hold part of it: cut_back_tables undoes that.
bool get_planet_tables(cache_reader& r, surface_tables& tables, int32_t planet);
void cut_back_tables(surface_tables& tables, const table_marks& to);

}  // namespace dravost
