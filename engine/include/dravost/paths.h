// The paths of the engine's data folder that take a planet or a surface name: a
// planet's folder, its manifest, a surface's definition file and a mesh file. The
// engine, the control panel, qvcheck, qvbase, qvsim and the tests all make them
// here, so the layout is spelled once (dravost/names.h holds the fixed ones).
#pragma once
#include <string>

#include "dravost/names.h"

namespace dravost {

// "dravost\<planet>": a planet's folder below the simulator's main folder.
std::string planet_folder(const std::string& planet);
// A planet's folder below a surface root that ends in a backslash (the control
// panel's is "..\" + its cfgdir setting, "..\dravost\" by default).
std::string planet_folder_below(const std::string& root, const std::string& planet);
// "dravost\Vessels": the folder of the surfaces vessels carry, laid out like a
// planet's folder.
std::string vessels_folder();
// "<folder>\manifest.qvres".
std::string manifest_path(const std::string& folder);
// "<folder>\surfaces.qvcache": the cache of a planet's built surface tables.
std::string table_cache_path(const std::string& folder);
// The definition file a manifest line or a surface name stands for: the name with
// its capitals A to Z made small, plus ".cfg". Nothing else of the name changes,
// so a line with a blank at its end names a file that normally does not exist.
std::string definition_file_name(const std::string& surface);
// "<folder>\<definition_file_name>".
std::string definition_path(const std::string& folder, const std::string& surface);
// The surface name of a definition file name: without its ".cfg" (in any letter
// case); a name without that ending is answered as it is.
std::string surface_name_of(const std::string& file_name);
// "meshes\<name>.msh": the mesh file a "mesh" line names.
std::string mesh_path(const std::string& mesh);

}  // namespace dravost
