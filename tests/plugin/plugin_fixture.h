// A scratch simulator main folder with the plug-in in Modules/Plugin and an
// engine of the test's choice in dravost/, a small world in the stand-in's layer,
// and helpers to load the plug-in, step it, read its page and bind the fake
// engine's log. Message boxes are recorded and never shown.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dravost/engine_contract.h"
#include "dynamic_library.h"  // plain pointers, no platform headers
#include "fake_engine.h"
#include "simfolder.h"
#include "world.h"

// Built files the tests copy into their folders (paths set by the build).
extern const char* const built_plugin;
extern const char* const built_engine;
extern const char* const fake_full;
extern const char* const fake_no_funcs;
extern const char* const fake_none;
// A fake engine without some of initqv, setfor and maincall: missing names them,
// joined by '_' ("setfor_maincall").
std::string fake_without(const std::string& missing);

class PluginRun : public ::testing::Test {
  protected:
    simfolder sim;
    void* fake = nullptr;  // a second reference to the fake engine, for its log

    void SetUp() override;
    void TearDown() override;

    // Puts an engine library (a built file) at dravost/ under the engine's name.
    void use_engine(const char* built);
    // Writes the engine's settings file and a planet's surfaces: each a name and its
    // definition file's text, all listed in the planet's manifest.
    void write_surfaces(const std::string& settings, const std::string& planet,
                        const std::vector<std::pair<std::string, std::string>>& surfaces);
    // Loads the plug-in; it binds whatever engine lies in dravost/.
    void load();
    void unload();
    // One frame of today's simulator: pre-step, (no world update), post-step.
    void step() {
        qvhost::run_pre_step(0.9, 0.1, 51544.5);
        qvhost::run_post_step(1, 0.1, 51544.5);
    }

    int add_planet(const char* name, double radius);
    // A vessel on planet 0: level, heading north, at the given place.
    int add_vessel(const char* name, const char* cls, double lon, double lat, double alt);

    // The texts a page on the focus vessel draws, its title first.
    std::vector<hosttext> draw_page();
    // The drawn text at line n (1 to 12) of the focus vessel's page, "" when none.
    std::string line(int n);

    // The fake engine's log and answers.
    void bind_fake();
    int call_count();
    const fake_call_record& call(int i);
    void push_answer(const mainrestyp& a);
    void set_class_points(const tdsettyp& td);
    int ground_handovers();
    ground_elevation_fn handed_ground();
};

// An answer of the fake engine.
mainrestyp answer(int32_t status, double restalt = 0, double newsize = 0, double cogelev = 0,
                  int32_t tests = 0, int32_t patches = 0, double tdy = 0);
