// The data folder's paths (see paths.h).
#include "dravost/paths.h"

#include "dravost/text_ops.h"

namespace dravost {

// The folder macro is a string literal joined to "\\" at compile time, so the separator is a
// backslash on every target.
std::string planet_folder(const std::string& planet) { return DRAVOST_FOLDER "\\" + planet; }

std::string vessels_folder() { return planet_folder(VESSELS_FOLDER_NAME); }

// No separator is added, so root must end with its own.
std::string planet_folder_below(const std::string& root, const std::string& planet) { return root + planet; }

std::string manifest_path(const std::string& folder) { return folder + "\\" MANIFEST_FILE_NAME; }

std::string table_cache_path(const std::string& folder) { return folder + "\\" TABLE_CACHE_FILE_NAME; }

// The surface name is lowercased first, so "PAD" and "pad" name the same file.
std::string definition_file_name(const std::string& surface) {
    return lower_ascii(surface) + DEFINITION_FILE_ENDING;
}

std::string definition_path(const std::string& folder, const std::string& surface) {
    return folder + "\\" + definition_file_name(surface);
}

// The name comes back unchanged when it lacks the ending; otherwise the stem keeps its own case.
std::string surface_name_of(const std::string& file_name) {
    // Any letter case: a folder listing on Windows matches "*.cfg" so ("PAD.CFG").
    constexpr size_t ending = sizeof(DEFINITION_FILE_ENDING) - 1;
    if (file_name.size() >= ending && lower_ascii(file_name.substr(file_name.size() - ending)) == DEFINITION_FILE_ENDING)
        return file_name.substr(0, file_name.size() - ending);
    return file_name;
}

std::string mesh_path(const std::string& mesh) { return MESH_FOLDER "\\" + mesh + MESH_FILE_ENDING; }

}  // namespace dravost
