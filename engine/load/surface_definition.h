// Surface definition files: loading one is a function of the planet and the file's
// text. It appends the file's triangles to a patch table and answers the surface
// they make. The keys it acts on are those of dravost/definition_format.h.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "dravost/load_problems.h"
#include "load/surface_records.h"

namespace dravost {

// Loads one definition file's text for a planet: its triangles are appended to
// the patch table, and the surface they form is answered (its range and bounds).
surface_record load_surface_text(int32_t planet, double radius, const std::string& text,
                                 patch_table& patches);
// The same for a file by path; a file that cannot be read is a surface without
// patches. What the file's lines and meshes make the loader skip goes to the sink.
surface_record load_surface_file(int32_t planet, double radius, const std::string& path,
                                 patch_table& patches, const load_sink& sink = {});

}  // namespace dravost
