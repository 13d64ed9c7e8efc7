// Entering a folder and going back (see working_folder.h).
#include "working_folder.h"

#include <system_error>

namespace fs = std::filesystem;

bool working_folder::enter(const fs::path& folder) {
    std::error_code ec;
    previous = fs::current_path(ec);
    if (ec) return false;
    fs::current_path(folder, ec);
    entered = !ec;
    return entered;
}

bool working_folder::enter_root(const std::string& root, const char* tool, std::ostream& err) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        err << tool << ": no folder " << root << "\n";
        return false;
    }
    if (!enter(root)) {
        err << tool << ": cannot work in the folder " << root << "\n";
        return false;
    }
    return true;
}

working_folder::~working_folder() {
    std::error_code ec;
    if (entered) fs::current_path(previous, ec);
}
