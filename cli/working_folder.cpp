// Entering a folder and going back (see working_folder.h), through the platform's
// file access.
#include "working_folder.h"

#include "file_system.h"

bool working_folder::enter(const std::string& folder) {
    // The current folder is kept first so the destructor can return to it; an empty answer means
    // it could not be read, and nothing changes.
    previous = current_folder();
    if (previous.empty()) return false;
    // Only a successful change sets `entered`, which alone makes the destructor go back.
    entered = change_folder(folder);
    return entered;
}

bool working_folder::enter_root(const std::string& root, const char* tool, std::ostream& err) {
    // Testing for the folder first lets a missing folder get its own message.
    if (!is_folder(root)) {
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
    if (entered) change_folder(previous);
}
