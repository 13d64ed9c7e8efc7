// The panel's base actions on the in-memory window: qvbase's run for all planets or
// the planet shown, its report in the report box, the planet and surface lists read
// again after it, and what the box says when qvbase cannot run.
#include "panel_fixture.h"
#include "simulator_bases.h"

using namespace qvcontrol;

namespace {

using names = std::vector<std::string>;

class BasesTest : public PanelTest {
protected:
    // The simulator's bases of the fixture (Earth: two, Moon: one), a Moon with a
    // surface of its own (in the small letters the panel lists it by, which qvbase
    // finds in any letter case), and a panel that shows the engine's data folder.
    BasesTest() {
        sim.copyfixture("qvbase");
        sim.write(settings_file, "cfgdir = dravost\\\r\n");
        sim.write(manifest_of("moon"), "pad\r\n");  // the panel lists folders in small letters
        sim.write(definition_of("moon", "pad"), "");
    }
    static std::string report() { return ui::text(panel.controls.report); }
    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(BasesTest, MakesEveryPlanetSolidThenRemovesThePlanetShown) {
    start();
    EXPECT_EQ(items(panel.controls.planet_list), names{"moon"});
    EXPECT_TRUE(ui::is_checked(panel.controls.all_planets));
    EXPECT_EQ(report(), bases_hint);

    ui::click(panel.controls.make_solid);
    EXPECT_EQ(report().rfind("qvbase --root ..\n", 0), 0u) << report();
    EXPECT_TRUE(has(report(), "Earth, radius 6371010 m: 2 bases in Config\\Earth\\Base\n")) << report();
    EXPECT_TRUE(has(report(), "Total: 2 planets, 3 bases: 21 objects converted")) << report();
    EXPECT_EQ(report().substr(report().size() - 6), "Done.\n");
    EXPECT_TRUE(exists(definition_of("Earth", "qvbase_field_station")));
    // The new planet is listed; the Moon stays shown, its new surface active.
    names planets = items(panel.controls.planet_list);
    std::sort(planets.begin(), planets.end());
    EXPECT_EQ(planets, (names{"earth", "moon"}));
    EXPECT_EQ(ui::list_item(panel.controls.planet_list, ui::list_current(panel.controls.planet_list)), "moon");
    EXPECT_EQ(items(panel.controls.active_list), (names{"pad", "qvbase_crater_camp"}));

    // The planet shown only: the Moon's base surface goes, its own stays, Earth's stay.
    ui::click(panel.controls.planet_shown);
    EXPECT_FALSE(ui::is_checked(panel.controls.all_planets));
    ui::click(panel.controls.remove_bases);
    EXPECT_EQ(report().rfind("qvbase --root .. --remove moon\nmoon:\n", 0), 0u) << report();
    EXPECT_TRUE(has(report(), "removed dravost\\moon\\qvbase_crater_camp.cfg")) << report();
    EXPECT_EQ(items(panel.controls.active_list), names{"pad"});
    EXPECT_EQ(file(manifest_of("moon")), "pad\r\n");
    EXPECT_FALSE(exists(definition_of("moon", "qvbase_crater_camp")));
    EXPECT_TRUE(exists(definition_of("Earth", "qvbase_field_station")));
    EXPECT_FALSE(ui::window.ended);
    EXPECT_TRUE(ui::window.boxes.empty());
}

TEST_F(BasesTest, SaysWhyNothingWasDone) {
    // The planet shown has no planet file: qvbase refuses, and the box says so.
    sim.write(manifest_of("vesta"), "");
    start();
    ui::click(panel.controls.planet_shown);
    const int vesta = ui::list_item(panel.controls.planet_list, 0) == "vesta" ? 0 : 1;
    ui::choose_item(panel.controls.planet_list, vesta);
    ui::click(panel.controls.make_solid);
    EXPECT_EQ(report(), "qvbase --root .. vesta\nqvbase: no planet file Config\\vesta.cfg in ..\n"
                        "Nothing was changed: qvbase could not run (see above).\n");
    EXPECT_FALSE(exists(definition_of("Earth", "qvbase_field_station")));

    // No planet to show: nothing runs.
    sim.write(settings_file, "cfgdir = nowhere\\\r\n");
    start();
    ui::click(panel.controls.planet_shown);
    ui::click(panel.controls.make_solid);
    EXPECT_EQ(report(), "No planet is shown: choose one in the planet list, or choose all planets.\n");
    EXPECT_FALSE(exists(planet_folder_of("Earth")));
}

// The Vessels folder shown is no planet: qvbase is not run for it.
TEST_F(BasesTest, RunsNothingForTheVesselsFolder) {
    sim.write(manifest_of(VESSELS_FOLDER_NAME), "");
    start();
    ASSERT_EQ(items(panel.controls.planet_list), (names{"moon", "Vessels"}));
    ui::click(panel.controls.planet_shown);
    ui::choose_item(panel.controls.planet_list, 1);
    ui::click(panel.controls.make_solid);
    EXPECT_EQ(report().rfind("Vessels holds the surfaces vessels carry, not a planet's bases", 0), 0u) << report();
    EXPECT_FALSE(exists(planet_folder_of("Earth")));
    EXPECT_EQ(file(manifest_of(VESSELS_FOLDER_NAME)), "");
}

// The report: the command line, standard output, standard error with a progress
// bar's redrawn line as drawn last, and the outcome by exit code.
TEST(BasesReport, ShowsTheRunAndItsOutcome) {
    const std::vector<std::string> args = qvbase_arguments(base_action::remove, "moon");
    EXPECT_EQ(args, (std::vector<std::string>{"--root", "..", "--remove", "moon"}));
    EXPECT_EQ(qvbase_arguments(base_action::make_solid, ""), (std::vector<std::string>{"--root", ".."}));
    const std::string err = "qvbase: converting [#   ] 2%\rqvbase: converting [####] 100%\nqvbase: late";
    EXPECT_EQ(bases_report(args, "Moon:\n", err, 1),
              "qvbase --root .. --remove moon\nMoon:\nqvbase: converting [####] 100%\nqvbase: late\n"
              "Done, with the problems listed above.\n");
    EXPECT_EQ(bases_report(args, "", "", 0), "qvbase --root .. --remove moon\nDone.\n");
}

}  // namespace
