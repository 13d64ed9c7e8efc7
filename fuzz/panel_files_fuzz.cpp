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

#include "data_folder/paths.h"
#include "file_system.h"
#include "fuzz_support.h"
#include "panel_state.h"
#include "panel_window.h"
#include "settings_file.h"
#include "surface_lists.h"
#include "text/settings_text.h"
#include "text/text_ops.h"
#include "ui/ui_memory.h"

using dravost::lower_ascii;

namespace {

std::string content(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> items(uictl list) {
    std::vector<std::string> out;
    for (int i = 0; i < ui_listcount(list); ++i) out.push_back(ui_listitem(list, i));
    return out;
}

void start() {
    mem_reset();
    panel_start();
    FUZZ_CHECK(mem.boxes.empty() && !mem.ended, "files that can be read ended the panel");
    FUZZ_CHECK(items(pnl.ui.activelist) == pnl.active && items(pnl.ui.inactivelist) == pnl.inactive,
               "a list box differs from its list");
    for (const std::string& name : pnl.active) {
        bool listed = false;
        for (const std::string& m : pnl.manifest) listed = listed || lower_ascii(m) == lower_ascii(name);
        FUZZ_CHECK(listed, "an active name is not in the manifest");
    }
}

std::string shown_planet_folder() {
    return dravost::planet_folder_below(surface_root(), pnl.planets[static_cast<size_t>(pnl.curplanet)]);
}

std::string active_lines() {
    std::string text;
    for (const std::string& s : pnl.active) text += s + "\r\n";
    return text;
}

// Every name across to the active list, then the panel started again, then every
// name back: the manifest holds exactly the active names after each move.
void move_everything() {
    if (pnl.curplanet < 0 || static_cast<size_t>(pnl.curplanet) >= pnl.planets.size()) return;
    const std::string manifest = dravost::manifest_path(shown_planet_folder());
    for (int n = ui_listcount(pnl.ui.inactivelist); n > 0; --n) {
        mem_click(pnl.ui.toactive);
        FUZZ_CHECK(!mem.ended, "a manifest write into an existing planet folder failed");
        std::string written;
        FUZZ_CHECK(read_whole_file(manifest, written) == 0 && written == active_lines(),
                   "the manifest does not hold the active names");
    }
    // After a new start, the names whose definition file exists are active again.
    std::vector<std::string> expected;
    for (const std::string& s : pnl.active)
        if (is_file(dravost::definition_path(shown_planet_folder(), s))) expected.push_back(s);
    start();
    std::vector<std::string> now = pnl.active;
    std::sort(expected.begin(), expected.end());
    std::sort(now.begin(), now.end());
    FUZZ_CHECK(now == expected, "the written manifest does not load back the active names");
    for (int n = ui_listcount(pnl.ui.activelist); n > 0; --n) mem_click(pnl.ui.toinactive);
    std::string written;
    FUZZ_CHECK(pnl.active.empty() && !mem.ended, "moving every name back failed");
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
    mem_click(pnl.ui.save);
    FUZZ_CHECK(!mem.ended, "saving into the existing engine folder failed");
    const std::string saved = content("../dravost/quarvel.cfg");
    FUZZ_CHECK(saved == settings_text(pnl.set), "the settings file does not hold the working settings");
    start();
    mem_click(pnl.ui.save);
    FUZZ_CHECK(content("../dravost/quarvel.cfg") == saved, "loading and saving again changed the settings file");

    // Moves write manifests under the surface root; one that leaves the scratch
    // folder ("..") is not followed.
    if (pnl.set.cfgdir.find("..") == std::string::npos) move_everything();
    return 0;
}
