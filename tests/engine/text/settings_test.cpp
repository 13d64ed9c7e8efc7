// The engine's settings file: keys, defaults, and what initqv puts in force.
#include <gtest/gtest.h>

#include "dravost/names.h"
#include "engine_state.h"
#include "entries.h"
#include "simfolder.h"

using namespace dravost;

namespace {

// Each call writes into a fresh simfolder that lives until the read has returned.
engine_settings withfile(const std::string& text) {
    simfolder sim;
    sim.write("dravost\\quarvel.cfg", text);
    return read_settings_file(DRAVOST_SETTINGS_PATH);
}

void expectdefaults(const engine_settings& s) {
    EXPECT_EQ(s.ugvspd, 0.5);
    EXPECT_EQ(s.pleps, 1000);
    EXPECT_EQ(s.cfgdir, "dravost\\");
    EXPECT_EQ(s.acceps, 0.01);
    EXPECT_EQ(s.altlimit, 50000);
    EXPECT_TRUE(s.spherelock);
    EXPECT_TRUE(s.checklimit);
    EXPECT_FALSE(s.vtilt);
    EXPECT_EQ(s.implement, 0);
    EXPECT_EQ(s.ray_start, 1000);
}

TEST(Settings, DefaultsWithoutFileEmptyFileOrOnlyComments) {
    {
        simfolder sim;
        // Nothing is written in this scope, so the read finds no file.
        expectdefaults(read_settings_file(DRAVOST_SETTINGS_PATH));
    }
    expectdefaults(withfile(""));
    // Lines opening with // or ;, and a brace comment, carry no keys, so the values written in
    // them do not apply.
    expectdefaults(withfile("// ugvspd = 3\n{ altlimit = 1 }\n; acceps=2\n"));
}

TEST(Settings, KeysAndViews) {
    // The expectations: the last ugvspd line wins, and an unreadable number (abc) gives 0, not the
    // default. Only a value reading as 1 counts as true, so "true" gives false, yet vtilt stays
    // false even for 1. implement = 1.0 reads as 1, and cfgdir keeps its trailing backslash.
    engine_settings s = withfile(
        "ugvspd = 2\n"
        "UGVSPD = 7\n"
        "ugvspd = 3\n"
        "altlimit = abc\n"
        "spherelock = true\n"
        "checklimit = 0\n"
        "vtilt = 1\n"
        "cfgdir = data\\\n"
        "implement = 1.0\n"
        "acceps = 0.05\n"
        "pleps = 12\n");
    EXPECT_EQ(s.ugvspd, 3);
    EXPECT_EQ(s.altlimit, 0);
    EXPECT_FALSE(s.spherelock);
    EXPECT_FALSE(s.checklimit);
    EXPECT_FALSE(s.vtilt);
    EXPECT_EQ(s.cfgdir, "data\\");
    EXPECT_EQ(s.implement, 1);
    EXPECT_DOUBLE_EQ(s.acceps, 0.05);
    EXPECT_EQ(s.pleps, 12);

    EXPECT_TRUE(withfile("spherelock = 1").spherelock);
    EXPECT_FALSE(withfile("spherelock = 2").spherelock);
}

TEST(Settings, FolderInPlaceOfTheFileKeepsDefaults) {
    simfolder sim;
    // Writing a file under quarvel.cfg\x makes quarvel.cfg a folder, which the read treats like a
    // missing file.
    sim.write("dravost\\quarvel.cfg\\x", "");
    expectdefaults(read_settings_file(DRAVOST_SETTINGS_PATH));
}

TEST(Initqv, EmptiesTablesKeepsRegisteredVesselsReadsSettings) {
    simfolder sim;
    sim.write("dravost\\quarvel.cfg", "ugvspd = 4\nvtilt = 1\n");
    // Each table gets one entry first, so the emptiness checked below is initqv's doing; the
    // registered list is the only one expected to keep its entry.
    eng.vessels.registered.push_back(registered_vessel{});
    eng.tables.planets.push_back(planet_record{"Earth", 1});
    eng.vessels.classes.push_back(class_record{});
    eng.vessels.class_cache.push_back(class_cache_entry{});
    eng.tables.surfaces.push_back(surface_record{});
    eng.tables.patches.push_back(patch_record{});
    eng.marker.clear();

    initqv();

    EXPECT_TRUE(engine_ready(eng));
    EXPECT_TRUE(eng.tables.planets.empty());
    EXPECT_TRUE(eng.tables.surfaces.empty());
    EXPECT_TRUE(eng.vessels.classes.empty());
    EXPECT_TRUE(eng.vessels.class_cache.empty());
    EXPECT_TRUE(eng.tables.patches.empty());
    EXPECT_EQ(eng.vessels.registered.size(), 1u);
    EXPECT_EQ(eng.settings.ugvspd, 4);
    EXPECT_FALSE(eng.settings.vtilt);
    // Leaves the shared engine without the registered vessel for the tests that follow.
    eng.vessels.registered.clear();
}

}  // namespace
