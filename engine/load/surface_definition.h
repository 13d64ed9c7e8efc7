// Surface definition files: loading one is a function of the planet and the file's
// text. It appends the file's triangles to a patch table and answers the surface
// they make. The keys it acts on are those of dravost/definition_format.h.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "cache/consulted_files.h"
#include "dravost/load_problems.h"
#include "load/surface_records.h"

namespace dravost {

// Loads one definition file's text for a planet: its triangles are appended to
// the patch table, and the surface they form is answered (its range and bounds).
surface_record load_surface_text(int32_t planet, double radius, const std::string& text,
                                 patch_table& patches);
// The same for a file by path; a file that cannot be read is a surface without
// patches. What the file's lines and meshes make the loader skip goes to the sink;
// the mesh files it reads or looks for are noted in `consulted` (when given).
surface_record load_surface_file(int32_t planet, double radius, const std::string& path,
                                 patch_table& patches, const load_sink& sink = {},
                                 consulted_files* consulted = nullptr);

// One definition of the Vessels folder: the class that carries it (its last
// "class" line; empty when it has none), how many class lines it has, and its
// patches, first to last, with corners in the vessel's own frame.
struct carried_definition {
    std::string file;
    std::string class_name;
    int32_t class_lines = 0;
    int32_t class_line = 0;  // the line of the last "class" line; 0 when none
    int32_t first = 0;
    int32_t last = -1;
};

// Loads a definition of the Vessels folder from its text, or from its file (a sink
// then also hears that it names no class).
carried_definition load_carried_text(const std::string& text, patch_table& patches);
carried_definition load_carried_file(const std::string& path, patch_table& patches, const load_sink& sink = {});

}  // namespace dravost
