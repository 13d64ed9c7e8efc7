// A simulator main folder with the panel's own folder "qvcontrol" beside
// "dravost", the panel started in it on the in-memory window layer, and small
// helpers to read its lists and the files it wrote.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dravost/paths.h"
#include "panel_state.h"
#include "panel_window.h"
#include "simfolder.h"
#include "system_path.h"
#include "ui/ui_memory.h"

// The engine's files the panel works on, as the system writes their paths: relative
// to the simulator's main folder, with backslashes (simfolder::write, and the
// fixture's file, exists and at take them so).
const std::string settings_file = DRAVOST_SETTINGS_PATH;
inline std::string planet_folder_of(const std::string& planet) { return dravost::planet_folder(planet); }
inline std::string manifest_of(const std::string& planet) {
    return dravost::manifest_path(dravost::planet_folder(planet));
}
inline std::string definition_of(const std::string& planet, const std::string& surface) {
    return dravost::definition_path(dravost::planet_folder(planet), surface);
}

class PanelTest : public ::testing::Test {
protected:
    simfolder sim;

    PanelTest() {
        std::filesystem::create_directories(sim.root / "qvcontrol");
        std::filesystem::current_path(sim.root / "qvcontrol");
    }

    // A new run of the program.
    void start() { qvcontrol::start_panel(); }

    // Every item of a list box, in order.
    static std::vector<std::string> items(qvcontrol::ui::control list) {
        std::vector<std::string> out;
        for (int i = 0; i < qvcontrol::ui::list_count(list); ++i) out.push_back(qvcontrol::ui::list_item(list, i));
        return out;
    }

    // Where a path of the main folder lies in the scratch folder.
    std::filesystem::path at(const std::string& rel) const { return sim.root / system_path(rel); }
    std::string file(const std::string& rel) const { return slurp(at(rel)); }
    bool exists(const std::string& rel) const { return std::filesystem::exists(at(rel)); }

    // The names of a folder's entries that end in the definition files' ending
    // (".cfg"), in the order the file system lists them, without it.
    std::vector<std::string> cfgnames(const std::string& rel) const {
        std::vector<std::string> out;
        const std::string ending = DEFINITION_FILE_ENDING;
        for (const auto& e : std::filesystem::directory_iterator(at(rel))) {
            std::string n = e.path().filename().string();
            if (n.size() >= ending.size() && n.compare(n.size() - ending.size(), ending.size(), ending) == 0)
                out.push_back(n.substr(0, n.size() - ending.size()));
        }
        return out;
    }
};
