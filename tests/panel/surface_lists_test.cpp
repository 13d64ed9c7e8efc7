// The planet list, the active and inactive lists of the planet shown, moving names
// between them and the manifests written after each move.
#include <algorithm>
#include <filesystem>

#include "panel_fixture.h"
#include "surface_lists.h"

namespace {

using names = std::vector<std::string>;

// A settings file that makes "..\dravost\" the surface root.
const char* const root_settings = "cfgdir = dravost\\\r\n";

}  // namespace

class SurfaceLists : public PanelTest {
protected:
    void SetUp() override { sim.write(settings_file, root_settings); }
    void click_to_active() { mem_click(pnl.ui.toactive); }
    void click_to_inactive() { mem_click(pnl.ui.toinactive); }
};

TEST_F(SurfaceLists, PlanetsAreTheRootsVisibleFoldersLowerCased) {
    sim.write(definition_of("Earth", "pad"), "");
    sim.write(planet_folder_of("MARS") + "\\.keep", "");
    sim.write(definition_of(".hidden", "x"), "");
    sim.write(DRAVOST_FOLDER "\\readme.txt", "");
    start();
    names planets = items(pnl.ui.planetlist);
    EXPECT_EQ(planets, pnl.planets);
    std::sort(planets.begin(), planets.end());
    EXPECT_EQ(planets, (names{"earth", "mars"}));
}

TEST_F(PanelTest, WithoutCfgdirThePlanetsAreTheFoldersBesideThePanel) {
    std::filesystem::create_directories(at(DRAVOST_FOLDER));
    start();
    names planets = items(pnl.ui.planetlist);
    std::sort(planets.begin(), planets.end());
    EXPECT_EQ(planets, (names{"dravost", "qvcontrol"}));
}

TEST_F(SurfaceLists, RootWithoutFoldersLeavesEverythingEmpty) {
    start();
    EXPECT_EQ(ui_listcount(pnl.ui.planetlist), 0);
    click_to_active();
    click_to_inactive();
    EXPECT_EQ(ui_listcount(pnl.ui.activelist), 0);
    EXPECT_EQ(ui_listcount(pnl.ui.inactivelist), 0);
    EXPECT_FALSE(mem.ended);
}

TEST_F(SurfaceLists, SurfacesSplitByTheManifestInListingOrder) {
    for (const char* f : {"pad1.cfg", "Roof.cfg", "hill.cfg", "crater.cfg", ".secret.cfg", "notes.txt"})
        sim.write(planet_folder_of("earth") + "\\" + f, "");
    std::filesystem::create_directories(at(definition_of("earth", "tower")));  // a folder counts too
    sim.write(manifest_of("earth"), "Pad1\r\nhill \r\nghost\r\npad1\r\ncrater");
    start();
    // Active: named by a line whose definition file (the line lower-cased) exists,
    // compared without regard to case; "hill " names "hill .cfg", which does not
    // exist; Roof is in no line.
    names active, inactive;
    for (const std::string& n : cfgnames(planet_folder_of("earth"))) {
        bool on = n == "pad1" || n == "crater";
        (on ? active : inactive).push_back(n);
    }
    EXPECT_EQ(items(pnl.ui.activelist), active);
    EXPECT_EQ(items(pnl.ui.inactivelist), inactive);
    EXPECT_EQ(pnl.active, active);
    EXPECT_EQ(pnl.inactive, inactive);
}

TEST_F(SurfaceLists, MovesRewriteTheManifestAsTheDirectorySpellsNames) {
    sim.write(definition_of("earth", "pad1"), "");
    sim.write(definition_of("earth", "hill"), "");
    sim.write(manifest_of("earth"), "Pad1\r\nPad1\r\nhill \r\n");
    start();
    ASSERT_EQ(items(pnl.ui.activelist), names{"pad1"});  // listed once
    ASSERT_EQ(items(pnl.ui.inactivelist), names{"hill"});
    click_to_active();
    EXPECT_EQ(items(pnl.ui.activelist), (names{"pad1", "hill"}));
    EXPECT_EQ(ui_listcount(pnl.ui.inactivelist), 0);
    // "Pad1" as the directory spells it, once; the blank-ended line is gone; the
    // moved name last.
    EXPECT_EQ(file(manifest_of("earth")), "pad1\r\nhill\r\n");
    EXPECT_FALSE(exists(manifest_of("earth") + ".tmp"));
}

TEST_F(SurfaceLists, TheCurrentItemMovesAndTheOthersKeepTheirOrder) {
    for (const char* f : {"a", "b", "c", "d"}) sim.write(definition_of("moon", f), "");
    start();
    names before = items(pnl.ui.inactivelist);
    ASSERT_EQ(before.size(), 4u);
    mem_choose(pnl.ui.inactivelist, 2);
    click_to_active();
    std::string moved = before[2];
    before.erase(before.begin() + 2);
    EXPECT_EQ(items(pnl.ui.inactivelist), before);
    EXPECT_EQ(ui_listcurrent(pnl.ui.inactivelist), 0);  // the refilled list starts at its first item
    EXPECT_EQ(items(pnl.ui.activelist), names{moved});
    EXPECT_EQ(file(manifest_of("moon")), moved + "\r\n");

    mem_choose(pnl.ui.inactivelist, 1);
    click_to_active();
    EXPECT_EQ(items(pnl.ui.activelist), (names{moved, before[1]}));
    EXPECT_EQ(file(manifest_of("moon")), moved + "\r\n" + before[1] + "\r\n");
}

TEST_F(SurfaceLists, MovingTheLastNameEmptiesTheListAndAFurtherClickWritesNothing) {
    sim.write(definition_of("earth", "pad"), "");
    sim.write(manifest_of("earth"), "pad\r\n");
    start();
    click_to_inactive();
    EXPECT_EQ(ui_listcount(pnl.ui.activelist), 0);
    EXPECT_EQ(items(pnl.ui.inactivelist), names{"pad"});
    EXPECT_EQ(file(manifest_of("earth")), "");
    std::filesystem::remove(at(manifest_of("earth")));
    click_to_inactive();
    EXPECT_FALSE(exists(manifest_of("earth")));
    EXPECT_EQ(items(pnl.ui.inactivelist), names{"pad"});
}

TEST_F(SurfaceLists, ChoosingAPlanetRebuildsTheListsAndWritesNothing) {
    sim.write(definition_of("earth", "pad"), "");
    sim.write(manifest_of("earth"), "PAD\r\n");
    sim.write(definition_of("moon", "rock"), "");
    start();
    const names planets = items(pnl.ui.planetlist);
    ASSERT_EQ(planets.size(), 2u);
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 2; ++i) {
            mem_choose(pnl.ui.planetlist, i);
            bool earth = planets[static_cast<size_t>(i)] == "earth";
            EXPECT_EQ(items(pnl.ui.activelist), earth ? names{"pad"} : names{});
            EXPECT_EQ(items(pnl.ui.inactivelist), earth ? names{} : names{"rock"});
        }
    }
    EXPECT_EQ(file(manifest_of("earth")), "PAD\r\n");
    EXPECT_FALSE(exists(manifest_of("moon")));
    // A move writes the manifest of the planet now shown.
    mem_choose(pnl.ui.planetlist, planets[0] == "moon" ? 0 : 1);
    click_to_active();
    EXPECT_EQ(file(manifest_of("moon")), "rock\r\n");
    EXPECT_EQ(file(manifest_of("earth")), "PAD\r\n");
}

TEST_F(SurfaceLists, CfgdirEditsTakeEffectAtTheNextShowPlanet) {
    sim.write(definition_of("earth", "pad"), "");
    const std::string other = "other\\";
    sim.write(dravost::definition_path(dravost::planet_folder_below(other, "earth"), "hill"), "");
    sim.write(dravost::definition_path(dravost::planet_folder_below(other, "mars"), "x"), "");
    start();
    ASSERT_EQ(items(pnl.ui.planetlist), names{"earth"});
    mem_type(pnl.ui.editbox[4], other);
    EXPECT_EQ(items(pnl.ui.inactivelist), names{"pad"});  // nothing happens yet
    mem_choose(pnl.ui.planetlist, 0);
    EXPECT_EQ(items(pnl.ui.planetlist), names{"earth"});  // not scanned again
    EXPECT_EQ(items(pnl.ui.inactivelist), names{"hill"});
    click_to_active();
    EXPECT_EQ(file(dravost::manifest_path(dravost::planet_folder_below(other, "earth"))), "hill\r\n");
    EXPECT_FALSE(exists(manifest_of("earth")));
}

TEST_F(SurfaceLists, FailedManifestWriteReportsAndKeepsTheOldManifest) {
    sim.write(definition_of("earth", "pad"), "");
    sim.write(definition_of("earth", "hill"), "");
    sim.write(manifest_of("earth"), "pad\r\n");
    std::filesystem::create_directories(at(manifest_of("earth") + ".tmp"));
    start();
    click_to_active();
    ASSERT_EQ(mem.boxes, names{"Application Error: File access denied"});
    EXPECT_EQ(mem.exitcode, 1);
    EXPECT_EQ(file(manifest_of("earth")), "pad\r\n");
}

TEST_F(SurfaceLists, ManifestWriteUnderAMissingRootReports) {
    sim.write(definition_of("earth", "pad"), "");
    start();
    mem_type(pnl.ui.editbox[4], "gone\\");
    click_to_active();  // the lists still hold earth's surfaces; its folder is sought under gone\ now
    ASSERT_EQ(mem.boxes, names{"Application Error: Invalid filename"});
    EXPECT_EQ(mem.exitcode, 1);
}

// A zero byte cannot stand in a path: a cfgdir holding one names no folder, where the
// system would otherwise list and write the folder named by the text before it.
TEST_F(PanelTest, CfgdirWithAZeroByteNamesNoFolder) {
    static const char settings[] = "cfgdir = dravost\0x\\\r\n";
    sim.write(settings_file, std::string(settings, sizeof settings - 1));
    sim.write(definition_of("earth", "pad"), "");
    start();
    EXPECT_TRUE(pnl.planets.empty());
    mem_click(pnl.ui.toactive);
    EXPECT_TRUE(mem.boxes.empty());
    EXPECT_FALSE(mem.ended);
}
