// The surface catalogue: a planet's manifest names its active surfaces, each a
// surface definition file in the planet's folder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "dravost/load_problems.h"
#include "load/surface_records.h"

namespace dravost {

// The definition files a planet's manifest "dravost\<name>\manifest.qvres" names
// that exist, in manifest order (a file listed twice is there twice); none without
// a manifest. The sink hears of every line that names no existing file.
std::vector<std::string> listed_surface_files(const std::string& name, const load_sink& sink = {});

// Loads the surfaces of a planet (its index, name and radius): every file that
// listed_surface_files names, appended to the surface table with its patches, one
// surface per file. What the loader skips goes to the sink.
void load_planet_surfaces(int32_t planet, const std::string& name, double radius,
                          std::vector<surface_record>& surfaces, patch_table& patches,
                          const load_sink& sink = {});

}  // namespace dravost
