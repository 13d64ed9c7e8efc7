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

working_folder::~working_folder() {
    std::error_code ec;
    if (entered) fs::current_path(previous, ec);
}
