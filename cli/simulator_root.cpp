// Choosing the simulator folder without --root (see simulator_root.h).
#include "simulator_root.h"

#include "dravost/names.h"
#include "dravost/text_ops.h"
#include "file_system.h"
#include "program_location.h"

bool is_simulator_folder(const std::string& folder) {
    for (const char* wanted : {"Config", DRAVOST_FOLDER})
        for (const folder_entry& e : list_folder(folder + "\\" + wanted))
            if (e.folder && dravost::lower_ascii(e.name) == dravost::lower_ascii(wanted)) return true;
    return false;
}

std::string root_without_option(const std::string& program_folder, const char* tool, std::ostream& note) {
    // The working directory is checked first, so a tool started inside a simulator folder stays
    // there even when the folder above its own is also one.
    if (is_simulator_folder(".")) return ".";
    // Either separator counts: for "C:\Sim\qvtools" the cut is at 6 and the folder above is
    // "C:\Sim"; a cut at 0 would leave an empty folder name, so "." is kept instead.
    const size_t cut = program_folder.find_last_of("\\/");
    if (cut == std::string::npos || cut == 0) return ".";
    const std::string above = program_folder.substr(0, cut);
    if (!is_simulator_folder(above)) return ".";
    // Only the choice of the folder above writes a note; every "." answer stays silent.
    note << tool << ": no simulator folder here (no Config, no " DRAVOST_FOLDER "); working in " << above
         << ", the folder above " << tool << "'s own\n";
    return above;
}

std::string default_root(const char* tool, std::ostream& note) {
    return root_without_option(program_folder(), tool, note);
}
