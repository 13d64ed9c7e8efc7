// The sample's cargo scenario run through qvsim's pieces, with the plug-in and the
// real engine in a scratch copy of the sample folder: the rover drives up the
// ship's ramp and stops on its main deck, the lander sets down on the foredeck, and
// once the ship has turned under them each rests on the part of the deck now under it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dravost/names.h"
#include "scenario.h"
#include "simfolder.h"
#include "system_path.h"
#include "world.h"
#include "world_update.h"

namespace {

namespace fs = std::filesystem;
using namespace qvsim;

int quiet_box(const char*, const char*) { return 1; }

class CargoScenario : public ::testing::Test {
  protected:
    simfolder sim;
    scenario s;
    std::vector<motion> motions;
    int step = 1;

    void SetUp() override {
        fs::copy(fs::path(QV_EXAMPLES), sim.root, fs::copy_options::recursive);
        const fs::path plugin = system_path(QUARVEL_PLUGIN_PATH);
        fs::create_directories(plugin.parent_path());
        fs::copy_file(QV_BUILT_PLUGIN, plugin);
        fs::copy_file(QV_BUILT_ENGINE, system_path(DRAVOST_LIBRARY_PATH));
        std::string error;
        ASSERT_TRUE(load_scenario("scenarios/cargo.scn", s, error)) << error;
        qvhost::set_message_box_handler(quiet_box);
        build_world(s, motions);
        ASSERT_TRUE(qvhost::load_module(QUARVEL_PLUGIN_PATH));
    }
    void TearDown() override {
        qvhost::unload_module();
        qvhost::set_message_box_handler(nullptr);
        qvhost::reset_world();
    }
    // The frames of steps up to the last, as qvsim runs them.
    void run_to(int last) {
        for (; step <= last; ++step) {
            qvhost::run_pre_step((step - 1) * s.dt, s.dt, 51544.5);
            update_world(s, step, s.dt, motions);
            qvhost::run_post_step(step * s.dt, s.dt, 51544.5);
        }
    }
    // A vessel's origin above the ship's.
    double above_ship(int vessel) { return qvhost::vessel_at(vessel)->alt - qvhost::vessel_at(0)->alt; }
};

TEST_F(CargoScenario, RidersRestOnTheDeckPartUnderThemAsTheShipTurns) {
    const int rover = 1, lander = 2;
    ASSERT_EQ(s.vessels.size(), 3u);
    run_to(129);  // the ship's turn starts at step 130
    EXPECT_NEAR(qvhost::vessel_at(0)->alt, 4, 1e-6);  // the ship on the ground, on its keel
    EXPECT_NEAR(above_ship(rover), 6 + 1.5, 0.01);    // up the ramp, stopped on the main deck
    EXPECT_TRUE(motions[rover].resting);
    EXPECT_NEAR(above_ship(lander), 8 + 2, 0.01);     // set down on the foredeck
    EXPECT_TRUE(motions[lander].resting);
    run_to(s.steps);  // turned to the south, held where they were
    EXPECT_NEAR(above_ship(lander), 6 + 2, 0.01);     // the main deck under it now
    EXPECT_NEAR(above_ship(rover), 8 + 1.5, 0.01);    // the foredeck under it now
    EXPECT_TRUE(motions[rover].resting);
    EXPECT_TRUE(motions[lander].resting);
}

}  // namespace
