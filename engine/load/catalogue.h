// The surface catalogue: a planet's manifest names its active surfaces, each a
// surface definition file in the planet's folder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "cache/consulted_files.h"
#include "dravost/load_problems.h"
#include "load/surface_records.h"

namespace dravost {

// The definition files a planet's manifest "dravost\<name>\manifest.qvres" names
// that exist, in manifest order (a file listed twice is there twice); none without
// a manifest. The sink hears of every line that names no existing file; the
// manifest and every file a line names, found or not, are noted in `consulted`.
std::vector<std::string> listed_surface_files(const std::string& name, const load_sink& sink = {},
                                              consulted_files* consulted = nullptr);

// Loads the surfaces of a planet (its index, name and radius): every file that
// listed_surface_files names, appended to the surface table with its patches, one
// surface per file. What the loader skips goes to the sink; every file the load
// reads or looks for is noted in `consulted` (when given).
void load_planet_surfaces(int32_t planet, const std::string& name, double radius,
                          std::vector<surface_record>& surfaces, patch_table& patches,
                          const load_sink& sink = {}, consulted_files* consulted = nullptr);

}  // namespace dravost
