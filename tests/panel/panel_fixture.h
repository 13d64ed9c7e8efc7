// A simulator main folder with the panel's own folder "qvcontrol" beside
// "dravost", the panel started in it on the in-memory window layer, and small
// helpers to read its lists and the files it wrote.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "panel_state.h"
#include "panel_window.h"
#include "simfolder.h"
#include "ui/ui_memory.h"

class PanelTest : public ::testing::Test {
protected:
    simfolder sim;

    PanelTest() {
        std::filesystem::create_directories(sim.root / "qvcontrol");
        std::filesystem::current_path(sim.root / "qvcontrol");
    }

    // A new run of the program.
    void start() { panel_start(); }

    // Every item of a list box, in order.
    static std::vector<std::string> items(uictl list) {
        std::vector<std::string> out;
        for (int i = 0; i < ui_listcount(list); ++i) out.push_back(ui_listitem(list, i));
        return out;
    }

    std::string file(const std::string& rel) const { return slurp(sim.root / rel); }
    bool exists(const std::string& rel) const { return std::filesystem::exists(sim.root / rel); }

    // The names of a folder's entries that end in ".cfg", in the order the file
    // system lists them, without the ".cfg".
    std::vector<std::string> cfgnames(const std::string& rel) const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(sim.root / rel)) {
            std::string n = e.path().filename().string();
            if (n.size() >= 4 && n.compare(n.size() - 4, 4, ".cfg") == 0) out.push_back(n.substr(0, n.size() - 4));
        }
        return out;
    }
};
