// One base as the engine's files: the surface definition file holding the solid
// tops of all its objects in the base's frame, the mesh files of ours it names,
// and what became of each object.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base_file.h"
#include "object_shapes.h"

// What became of one object.
struct object_report {
    object_type type = object_type::block;
    int32_t line = 0;
    conversion_outcome outcome = conversion_outcome::converted;
    std::string reason;  // a skip's or a problem's reason; for a converted object a note, mostly empty
    int32_t triangles = 0;
};

struct mesh_output {
    std::string name;  // the "mesh" line's value: the file is meshes\<name>.msh
    std::string text;
};

struct base_conversion {
    std::string definition;  // the definition file's text, every line ending in CR LF
    std::vector<mesh_output> meshes;
    std::vector<object_report> objects;
    int32_t triangles = 0;
};

// A converted object counts for vessels from this far below its top...
constexpr double window_below_top = 10;
// ...to this far above it.
constexpr double window_above_top = 1000;

// Converts every object of a base. `source` names the base file in the definition
// file's heading; mesh files are named `mesh_prefix` followed by the object's line.
base_conversion convert_base(const base_file& base, double radius, const std::string& source,
                             const std::string& mesh_prefix, const mesh_source& meshes);
