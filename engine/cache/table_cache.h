// The cache of a planet's built surface tables, "dravost\<planet>\surfaces.qvcache":
// written after the planet is built afresh, read back instead of building while its
// key still holds. The key (after the header's table layout version): the build's
// pointer and long double sizes, the engine's sources id (any other engine builds
// afresh), the planet's name and radius (its bits), and every file the build
// consulted with its size and content hash, or that it looked for and did not find.
// The loader reads no setting, nor does the index build, so no setting is in the
// key. Anything wrong with the file means building afresh.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "cache/cached_tables.h"
#include "cache/consulted_files.h"
#include "query/surface_tables.h"

namespace dravost {

// The key's first bytes: the build tag (4 bytes), then the engine's sources id.
constexpr size_t key_sources_id_at = 4;
extern const uint64_t engine_sources_id;

// The cache file of a planet.
std::string planet_cache_path(const std::string& planet);

// Appends the planet's tables (the planet record is in the table already, at index
// `planet`, its name and radius those of the build) from its cache when the key
// holds and the file is whole and sound; false, with the tables as they were, when
// not.
bool read_table_cache(surface_tables& tables, int32_t planet);

// Writes the cache of a planet built afresh: its part of the tables (from the marks
// taken before its load on) and the files its build consulted. False when it could
// not be written (no file is then left behind); never fails the load.
bool write_table_cache(const surface_tables& tables, int32_t planet, const table_marks& from,
                       const consulted_files& consulted);

}  // namespace dravost
