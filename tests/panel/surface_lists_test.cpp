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
    void SetUp() override { sim.write("dravost/quarvel.cfg", root_settings); }
    void click_to_active() { mem_click(pnl.ui.toactive); }
    void click_to_inactive() { mem_click(pnl.ui.toinactive); }
};

TEST_F(SurfaceLists, PlanetsAreTheRootsVisibleFoldersLowerCased) {
    sim.write("dravost/Earth/pad.cfg", "");
    sim.write("dravost/MARS/.keep", "");
    sim.write("dravost/.hidden/x.cfg", "");
    sim.write("dravost/readme.txt", "");
    start();
    names planets = items(pnl.ui.planetlist);
    EXPECT_EQ(planets, pnl.planets);
    std::sort(planets.begin(), planets.end());
    EXPECT_EQ(planets, (names{"earth", "mars"}));
}

TEST_F(PanelTest, WithoutCfgdirThePlanetsAreTheFoldersBesideThePanel) {
    std::filesystem::create_directories(sim.root / "dravost");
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
        sim.write(std::string("dravost/earth/") + f, "");
    std::filesystem::create_directories(sim.root / "dravost/earth/tower.cfg");  // a folder counts too
    sim.write("dravost/earth/manifest.qvres", "Pad1\r\nhill \r\nghost\r\npad1\r\ncrater");
    start();
    // Active: named by a line whose definition file (the line lower-cased) exists,
    // compared without regard to case; "hill " names "hill .cfg", which does not
    // exist; Roof is in no line.
    names active, inactive;
    for (const std::string& n : cfgnames("dravost/earth")) {
        bool on = n == "pad1" || n == "crater";
        (on ? active : inactive).push_back(n);
    }
    EXPECT_EQ(items(pnl.ui.activelist), active);
    EXPECT_EQ(items(pnl.ui.inactivelist), inactive);
    EXPECT_EQ(pnl.active, active);
    EXPECT_EQ(pnl.inactive, inactive);
}

TEST_F(SurfaceLists, MovesRewriteTheManifestAsTheDirectorySpellsNames) {
    sim.write("dravost/earth/pad1.cfg", "");
    sim.write("dravost/earth/hill.cfg", "");
    sim.write("dravost/earth/manifest.qvres", "Pad1\r\nPad1\r\nhill \r\n");
    start();
    ASSERT_EQ(items(pnl.ui.activelist), names{"pad1"});  // listed once
    ASSERT_EQ(items(pnl.ui.inactivelist), names{"hill"});
    click_to_active();
    EXPECT_EQ(items(pnl.ui.activelist), (names{"pad1", "hill"}));
    EXPECT_EQ(ui_listcount(pnl.ui.inactivelist), 0);
    // "Pad1" as the directory spells it, once; the blank-ended line is gone; the
    // moved name last.
    EXPECT_EQ(file("dravost/earth/manifest.qvres"), "pad1\r\nhill\r\n");
    EXPECT_FALSE(exists("dravost/earth/manifest.qvres.tmp"));
}

TEST_F(SurfaceLists, TheCurrentItemMovesAndTheOthersKeepTheirOrder) {
    for (const char* f : {"a.cfg", "b.cfg", "c.cfg", "d.cfg"}) sim.write(std::string("dravost/moon/") + f, "");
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
    EXPECT_EQ(file("dravost/moon/manifest.qvres"), moved + "\r\n");

    mem_choose(pnl.ui.inactivelist, 1);
    click_to_active();
    EXPECT_EQ(items(pnl.ui.activelist), (names{moved, before[1]}));
    EXPECT_EQ(file("dravost/moon/manifest.qvres"), moved + "\r\n" + before[1] + "\r\n");
}

TEST_F(SurfaceLists, MovingTheLastNameEmptiesTheListAndAFurtherClickWritesNothing) {
    sim.write("dravost/earth/pad.cfg", "");
    sim.write("dravost/earth/manifest.qvres", "pad\r\n");
    start();
    click_to_inactive();
    EXPECT_EQ(ui_listcount(pnl.ui.activelist), 0);
    EXPECT_EQ(items(pnl.ui.inactivelist), names{"pad"});
    EXPECT_EQ(file("dravost/earth/manifest.qvres"), "");
    std::filesystem::remove(sim.root / "dravost/earth/manifest.qvres");
    click_to_inactive();
    EXPECT_FALSE(exists("dravost/earth/manifest.qvres"));
    EXPECT_EQ(items(pnl.ui.inactivelist), names{"pad"});
}

TEST_F(SurfaceLists, ChoosingAPlanetRebuildsTheListsAndWritesNothing) {
    sim.write("dravost/earth/pad.cfg", "");
    sim.write("dravost/earth/manifest.qvres", "PAD\r\n");
    sim.write("dravost/moon/rock.cfg", "");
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
    EXPECT_EQ(file("dravost/earth/manifest.qvres"), "PAD\r\n");
    EXPECT_FALSE(exists("dravost/moon/manifest.qvres"));
    // A move writes the manifest of the planet now shown.
    mem_choose(pnl.ui.planetlist, planets[0] == "moon" ? 0 : 1);
    click_to_active();
    EXPECT_EQ(file("dravost/moon/manifest.qvres"), "rock\r\n");
    EXPECT_EQ(file("dravost/earth/manifest.qvres"), "PAD\r\n");
}

TEST_F(SurfaceLists, CfgdirEditsTakeEffectAtTheNextShowPlanet) {
    sim.write("dravost/earth/pad.cfg", "");
    sim.write("other/earth/hill.cfg", "");
    sim.write("other/mars/x.cfg", "");
    start();
    ASSERT_EQ(items(pnl.ui.planetlist), names{"earth"});
    mem_type(pnl.ui.editbox[4], "other\\");
    EXPECT_EQ(items(pnl.ui.inactivelist), names{"pad"});  // nothing happens yet
    mem_choose(pnl.ui.planetlist, 0);
    EXPECT_EQ(items(pnl.ui.planetlist), names{"earth"});  // not scanned again
    EXPECT_EQ(items(pnl.ui.inactivelist), names{"hill"});
    click_to_active();
    EXPECT_EQ(file("other/earth/manifest.qvres"), "hill\r\n");
    EXPECT_FALSE(exists("dravost/earth/manifest.qvres"));
}

TEST_F(SurfaceLists, FailedManifestWriteReportsAndKeepsTheOldManifest) {
    sim.write("dravost/earth/pad.cfg", "");
    sim.write("dravost/earth/hill.cfg", "");
    sim.write("dravost/earth/manifest.qvres", "pad\r\n");
    std::filesystem::create_directories(sim.root / "dravost/earth/manifest.qvres.tmp");
    start();
    click_to_active();
    ASSERT_EQ(mem.boxes, names{"Application Error: File access denied"});
    EXPECT_EQ(mem.exitcode, 1);
    EXPECT_EQ(file("dravost/earth/manifest.qvres"), "pad\r\n");
}

TEST_F(SurfaceLists, ManifestWriteUnderAMissingRootReports) {
    sim.write("dravost/earth/pad.cfg", "");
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
    sim.write("dravost/quarvel.cfg", std::string(settings, sizeof settings - 1));
    sim.write("dravost/earth/pad.cfg", "");
    start();
    EXPECT_TRUE(pnl.planets.empty());
    mem_click(pnl.ui.toactive);
    EXPECT_TRUE(mem.boxes.empty());
    EXPECT_FALSE(mem.ended);
}
