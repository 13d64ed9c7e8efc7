// Fuzz target: the control panel's handling of its settings file and of a planet's
// manifest, on arbitrary contents (one input cut into the two files), over a fixed
// engine folder. Files that can be read never end the panel; what it saves loads
// and saves again byte for byte; its lists match its list boxes and the manifest;
// moving every name across and back writes exactly the active names.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dravost/paths.h"
#include "dravost/settings_text.h"
#include "dravost/text_ops.h"
#include "file_system.h"
#include "fuzz_support.h"
#include "panel_state.h"
#include "panel_window.h"
#include "settings_file.h"
#include "surface_lists.h"
#include "ui/ui_memory.h"

using namespace qvcontrol;

using dravost::lower_ascii;

namespace {

std::string content(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> items(ui::control list) {
    std::vector<std::string> out;
    for (int i = 0; i < ui::list_count(list); ++i) out.push_back(ui::list_item(list, i));
    return out;
}

void start() {
    ui::reset_window();
    start_panel();
    FUZZ_CHECK(ui::window.boxes.empty() && !ui::window.ended, "files that can be read ended the panel");
    const panel_controls& c = panel.controls;
    FUZZ_CHECK(items(c.active_list) == panel.active && items(c.inactive_list) == panel.inactive,
               "a list box differs from its list");
    for (const std::string& name : panel.active) {
        bool listed = false;
        for (const std::string& m : panel.manifest) listed = listed || lower_ascii(m) == lower_ascii(name);
        FUZZ_CHECK(listed, "an active name is not in the manifest");
    }
}

std::string shown_planet_folder() {
    return dravost::planet_folder_below(surface_root(), panel.planets[static_cast<size_t>(panel.current_planet)]);
}

std::string active_lines() {
    std::string text;
    for (const std::string& s : panel.active) text += s + "\r\n";
    return text;
}

// Every name across to the active list, then the panel started again, then every
// name back: the manifest holds exactly the active names after each move.
void move_everything() {
    if (panel.current_planet < 0 || static_cast<size_t>(panel.current_planet) >= panel.planets.size()) return;
    const std::string manifest = dravost::manifest_path(shown_planet_folder());
    for (int n = ui::list_count(panel.controls.inactive_list); n > 0; --n) {
        ui::click(panel.controls.to_active);
        FUZZ_CHECK(!ui::window.ended, "a manifest write into an existing planet folder failed");
        std::string written;
        FUZZ_CHECK(read_whole_file(manifest, written) == 0 && written == active_lines(),
                   "the manifest does not hold the active names");
    }
    // After a new start, the names whose definition file exists are active again.
    std::vector<std::string> expected;
    for (const std::string& s : panel.active)
        if (is_file(dravost::definition_path(shown_planet_folder(), s))) expected.push_back(s);
    start();
    std::vector<std::string> now = panel.active;
    std::sort(expected.begin(), expected.end());
    std::sort(now.begin(), now.end());
    FUZZ_CHECK(now == expected, "the written manifest does not load back the active names");
    for (int n = ui::list_count(panel.controls.active_list); n > 0; --n) ui::click(panel.controls.to_inactive);
    std::string written;
    FUZZ_CHECK(panel.active.empty() && !ui::window.ended, "moving every name back failed");
    if (!now.empty())
        FUZZ_CHECK(read_whole_file(manifest, written) == 0 && written.empty(), "the emptied manifest is not empty");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enter_scratch_folder();
    std::filesystem::create_directories("qvcontrol");
    std::filesystem::current_path("qvcontrol");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> parts = split_input(data, size, 2);
    remove_path("../dravost");
    put_file("../dravost/earth/pad.cfg", "!pstr(block)\r\n");
    put_file("../dravost/earth/hill.cfg", "");
    put_file("../dravost/earth/Rock.cfg", "");
    std::filesystem::create_directories("../dravost/earth/cave.cfg");
    std::filesystem::create_directories("../dravost/moon");
    put_file("../dravost/quarvel.cfg", parts[0]);
    if (parts.size() > 1) put_file("../dravost/earth/manifest.qvres", parts[1]);

    start();
    // Save, start again, save again: the same bytes.
    ui::click(panel.controls.save);
    FUZZ_CHECK(!ui::window.ended, "saving into the existing engine folder failed");
    const std::string saved = content("../dravost/quarvel.cfg");
    FUZZ_CHECK(saved == settings_text(panel.settings), "the settings file does not hold the working settings");
    start();
    ui::click(panel.controls.save);
    FUZZ_CHECK(content("../dravost/quarvel.cfg") == saved, "loading and saving again changed the settings file");

    // Moves write manifests under the surface root; one that leaves the scratch
    // folder ("..") is not followed.
    if (panel.settings.cfgdir.find("..") == std::string::npos) move_everything();
    return 0;
}
