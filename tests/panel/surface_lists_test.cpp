// The planet list, the active and inactive lists of the planet shown, moving names
// between them and the manifests written after each move.
#include <algorithm>
#include <filesystem>

#include "panel_fixture.h"
#include "surface_lists.h"

using namespace qvcontrol;

namespace {

using names = std::vector<std::string>;

// A settings file that makes "..\dravost\" the surface root.
const char* const root_settings = "cfgdir = dravost\\\r\n";

}  // namespace

class SurfaceLists : public PanelTest {
protected:
    void SetUp() override { sim.write(settings_file, root_settings); }
    void click_to_active() { ui::click(panel.controls.to_active); }
    void click_to_inactive() { ui::click(panel.controls.to_inactive); }
};

TEST_F(SurfaceLists, PlanetsAreTheRootsVisibleFoldersLowerCased) {
    sim.write(definition_of("Earth", "pad"), "");
    sim.write(planet_folder_of("MARS") + "\\.keep", "");
    sim.write(definition_of(".hidden", "x"), "");
    sim.write(DRAVOST_FOLDER "\\readme.txt", "");
    start();
    names planets = items(panel.controls.planet_list);
    EXPECT_EQ(planets, panel.planets);
    std::sort(planets.begin(), planets.end());
    EXPECT_EQ(planets, (names{"earth", "mars"}));
}

TEST_F(PanelTest, WithoutCfgdirThePlanetsAreTheFoldersBesideThePanel) {
    std::filesystem::create_directories(at(DRAVOST_FOLDER));
    start();
    names planets = items(panel.controls.planet_list);
    std::sort(planets.begin(), planets.end());
    EXPECT_EQ(planets, (names{"dravost", "qvcontrol"}));
}

TEST_F(SurfaceLists, RootWithoutFoldersLeavesEverythingEmpty) {
    start();
    EXPECT_EQ(ui::list_count(panel.controls.planet_list), 0);
    click_to_active();
    click_to_inactive();
    EXPECT_EQ(ui::list_count(panel.controls.active_list), 0);
    EXPECT_EQ(ui::list_count(panel.controls.inactive_list), 0);
    EXPECT_FALSE(ui::window.ended);
}

TEST_F(SurfaceLists, SurfacesSplitByTheManifestInListingOrder) {
    // The engine's table cache is no surface.
    for (const char* f : {"pad1.cfg", "Roof.cfg", "hill.cfg", "crater.cfg", ".secret.cfg", "notes.txt", TABLE_CACHE_FILE_NAME})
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
    EXPECT_EQ(items(panel.controls.active_list), active);
    EXPECT_EQ(items(panel.controls.inactive_list), inactive);
    EXPECT_EQ(panel.active, active);
    EXPECT_EQ(panel.inactive, inactive);
}

TEST_F(SurfaceLists, MovesRewriteTheManifestAsTheDirectorySpellsNames) {
    sim.write(definition_of("earth", "pad1"), "");
    sim.write(definition_of("earth", "hill"), "");
    sim.write(manifest_of("earth"), "Pad1\r\nPad1\r\nhill \r\n");
    start();
    ASSERT_EQ(items(panel.controls.active_list), names{"pad1"});  // listed once
    ASSERT_EQ(items(panel.controls.inactive_list), names{"hill"});
    click_to_active();
    EXPECT_EQ(items(panel.controls.active_list), (names{"pad1", "hill"}));
    EXPECT_EQ(ui::list_count(panel.controls.inactive_list), 0);
    // "Pad1" as the directory spells it, once; the blank-ended line is gone; the
    // moved name last.
    EXPECT_EQ(file(manifest_of("earth")), "pad1\r\nhill\r\n");
    EXPECT_FALSE(exists(manifest_of("earth") + ".tmp"));
}

TEST_F(SurfaceLists, TheCurrentItemMovesAndTheOthersKeepTheirOrder) {
    for (const char* f : {"a", "b", "c", "d"}) sim.write(definition_of("moon", f), "");
    start();
    names before = items(panel.controls.inactive_list);
    ASSERT_EQ(before.size(), 4u);
    ui::choose_item(panel.controls.inactive_list, 2);
    click_to_active();
    std::string moved = before[2];
    before.erase(before.begin() + 2);
    EXPECT_EQ(items(panel.controls.inactive_list), before);
    EXPECT_EQ(ui::list_current(panel.controls.inactive_list), 0);  // the refilled list starts at its first item
    EXPECT_EQ(items(panel.controls.active_list), names{moved});
    EXPECT_EQ(file(manifest_of("moon")), moved + "\r\n");

    ui::choose_item(panel.controls.inactive_list, 1);
    click_to_active();
    EXPECT_EQ(items(panel.controls.active_list), (names{moved, before[1]}));
    EXPECT_EQ(file(manifest_of("moon")), moved + "\r\n" + before[1] + "\r\n");
}

TEST_F(SurfaceLists, MovingTheLastNameEmptiesTheListAndAFurtherClickWritesNothing) {
    sim.write(definition_of("earth", "pad"), "");
    sim.write(manifest_of("earth"), "pad\r\n");
    start();
    click_to_inactive();
    EXPECT_EQ(ui::list_count(panel.controls.active_list), 0);
    EXPECT_EQ(items(panel.controls.inactive_list), names{"pad"});
    EXPECT_EQ(file(manifest_of("earth")), "");
    std::filesystem::remove(at(manifest_of("earth")));
    click_to_inactive();
    EXPECT_FALSE(exists(manifest_of("earth")));
    EXPECT_EQ(items(panel.controls.inactive_list), names{"pad"});
}

TEST_F(SurfaceLists, ChoosingAPlanetRebuildsTheListsAndWritesNothing) {
    sim.write(definition_of("earth", "pad"), "");
    sim.write(manifest_of("earth"), "PAD\r\n");
    sim.write(definition_of("moon", "rock"), "");
    start();
    const names planets = items(panel.controls.planet_list);
    ASSERT_EQ(planets.size(), 2u);
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 2; ++i) {
            ui::choose_item(panel.controls.planet_list, i);
            bool earth = planets[static_cast<size_t>(i)] == "earth";
            EXPECT_EQ(items(panel.controls.active_list), earth ? names{"pad"} : names{});
            EXPECT_EQ(items(panel.controls.inactive_list), earth ? names{} : names{"rock"});
        }
    }
    EXPECT_EQ(file(manifest_of("earth")), "PAD\r\n");
    EXPECT_FALSE(exists(manifest_of("moon")));
    // A move writes the manifest of the planet now shown.
    ui::choose_item(panel.controls.planet_list, planets[0] == "moon" ? 0 : 1);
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
    ASSERT_EQ(items(panel.controls.planet_list), names{"earth"});
    ui::type_text(panel.controls.edit_boxes[4], other);
    EXPECT_EQ(items(panel.controls.inactive_list), names{"pad"});  // nothing happens yet
    ui::choose_item(panel.controls.planet_list, 0);
    EXPECT_EQ(items(panel.controls.planet_list), names{"earth"});  // not scanned again
    EXPECT_EQ(items(panel.controls.inactive_list), names{"hill"});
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
    ASSERT_EQ(ui::window.boxes, names{"Application Error: File access denied"});
    EXPECT_EQ(ui::window.exit_code, 1);
    EXPECT_EQ(file(manifest_of("earth")), "pad\r\n");
}

TEST_F(SurfaceLists, ManifestWriteUnderAMissingRootReports) {
    sim.write(definition_of("earth", "pad"), "");
    start();
    ui::type_text(panel.controls.edit_boxes[4], "gone\\");
    click_to_active();  // the lists still hold earth's surfaces; its folder is sought under gone\ now
    ASSERT_EQ(ui::window.boxes, names{"Application Error: Invalid filename"});
    EXPECT_EQ(ui::window.exit_code, 1);
}

// A zero byte cannot stand in a path: a cfgdir holding one names no folder, where the
// system would otherwise list and write the folder named by the text before it.
TEST_F(PanelTest, CfgdirWithAZeroByteNamesNoFolder) {
    static const char settings[] = "cfgdir = dravost\0x\\\r\n";
    sim.write(settings_file, std::string(settings, sizeof settings - 1));
    sim.write(definition_of("earth", "pad"), "");
    start();
    EXPECT_TRUE(panel.planets.empty());
    ui::click(panel.controls.to_active);
    EXPECT_TRUE(ui::window.boxes.empty());
    EXPECT_FALSE(ui::window.ended);
}

// The Vessels folder, in whatever letter case it was made, is listed after the
// planets as "Vessels", the engine's spelling; showing it captions the lists as
// surfaces carried by vessels, and a move rewrites its manifest the safe way the
// planets' are rewritten.
TEST_F(SurfaceLists, VesselsFolderComesLastAndSwitchesLikeAPlanet) {
    const std::string vessels = VESSELS_FOLDER_NAME;
    sim.write(definition_of("Earth", "pad"), "");
    sim.write(definition_of(vessels, "deck"), "class = ShuttleA\r\n");
    sim.write(definition_of(vessels, "roof"), "class = ShuttleA\r\n");
    sim.write(manifest_of(vessels), "deck\r\n");
    sim.write(definition_of("moon", "rock"), "");
    start();
    names planets = items(panel.controls.planet_list);
    ASSERT_EQ(planets.size(), 3u);
    EXPECT_EQ(planets.back(), "Vessels");
    EXPECT_EQ(panel.planets, planets);
    const ui::control caption = panel.controls.meshes_group;
    EXPECT_EQ(ui::text(caption), "Meshes");

    ui::choose_item(panel.controls.planet_list, 2);
    EXPECT_EQ(ui::text(caption), carried_surfaces_caption);
    EXPECT_EQ(items(panel.controls.active_list), names{"deck"});
    EXPECT_EQ(items(panel.controls.inactive_list), names{"roof"});
    click_to_active();
    EXPECT_EQ(file(manifest_of(vessels)), "deck\r\nroof\r\n");
    EXPECT_FALSE(exists(manifest_of(vessels) + ".tmp"));
    EXPECT_FALSE(exists(manifest_of("earth")));
    EXPECT_FALSE(exists(manifest_of("moon")));

    // Back to a planet: the caption says so again.
    ui::choose_item(panel.controls.planet_list, 0);
    EXPECT_EQ(ui::text(caption), "Meshes");

    // A write that fails keeps the old manifest, as for a planet.
    std::filesystem::create_directories(at(manifest_of(vessels) + ".tmp"));
    ui::choose_item(panel.controls.planet_list, 2);
    click_to_inactive();
    ASSERT_EQ(ui::window.boxes, names{"Application Error: File access denied"});
    EXPECT_EQ(file(manifest_of(vessels)), "deck\r\nroof\r\n");
}

TEST(VesselsFolderName, MatchesInAnyLetterCaseAndNothingElse) {
    const std::pair<const char*, bool> cases[] = {
        {"Vessels", true}, {"vessels", true}, {"VESSELS", true}, {"vessel", false}, {"vessels ", false}, {"moon", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_vessels_folder(c.first), c.second) << c.first;
}
