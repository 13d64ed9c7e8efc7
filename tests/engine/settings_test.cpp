// The engine's settings file: keys, defaults, and what initqv puts in force.
#include <gtest/gtest.h>

#include "engine_state.h"
#include "entries.h"
#include "simfolder.h"

namespace {

// Writes the text as the settings file in a fresh simulated folder and reads it back before that
// folder goes out of scope at the function's end.
settingstyp withfile(const std::string& text) {
    simfolder sim;
    sim.write("dravost\\quarvel.cfg", text);
    return loadsettings();
}

// The values every setting takes when no line of the file sets it.
void expectdefaults(const settingstyp& s) {
    EXPECT_EQ(s.ugvspd, 0.5);
    EXPECT_EQ(s.pleps, 1000);
    EXPECT_EQ(s.cfgdir, "dravost\\");
    EXPECT_EQ(s.acceps, 0.01);
    EXPECT_EQ(s.altlimit, 50000);
    EXPECT_TRUE(s.spherelock);
    EXPECT_TRUE(s.checklimit);
    EXPECT_FALSE(s.vtilt);
    EXPECT_EQ(s.implement, 0);
    EXPECT_EQ(s.raystart, 1000);
}

TEST(Settings, DefaultsWithoutFileEmptyFileOrOnlyComments) {
    {
        simfolder sim;
        expectdefaults(loadsettings());
    }
    expectdefaults(withfile(""));
    // Lines opened by //, wrapped in braces or opened by ; are all skipped as comments.
    expectdefaults(withfile("// ugvspd = 3\n{ altlimit = 1 }\n; acceps=2\n"));
}

TEST(Settings, KeysAndViews) {
    // Of the repeated ugvspd lines the last, 3, is what counts; a non-number such as abc gives 0
    // rather than the default; spherelock takes only 1 as true, so true and 2 both read false;
    // vtilt stays off even at 1.
    settingstyp s = withfile(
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
    sim.write("dravost\\quarvel.cfg\\x", "");
    expectdefaults(loadsettings());
}

TEST(Initqv, EmptiesTablesKeepsRegisteredVesselsReadsSettings) {
    simfolder sim;
    sim.write("dravost\\quarvel.cfg", "ugvspd = 4\nvtilt = 1\n");
    // One of each table's entries is filled in so that the test can tell what initqv empties from
    // what it keeps.
    eng.vessels.push_back(rvstyp{});
    eng.planets.push_back(pstyp{"Earth", 1});
    eng.classes.push_back(vstyp{});
    eng.classcache.push_back(tdptyp{});
    eng.surfaces.push_back(srftyp{});
    eng.ahmt.push_back(ptchtyp{});
    eng.patchcount = 1;
    eng.marker.clear();

    initqv();

    EXPECT_TRUE(engineready());
    EXPECT_TRUE(eng.planets.empty());
    EXPECT_TRUE(eng.surfaces.empty());
    EXPECT_TRUE(eng.classes.empty());
    EXPECT_TRUE(eng.classcache.empty());
    EXPECT_EQ(eng.patchcount, 0);
    EXPECT_EQ(eng.vessels.size(), 1u);
    EXPECT_EQ(eng.set.ugvspd, 4);
    EXPECT_FALSE(eng.set.vtilt);
    // initqv keeps registered vessels, so this one would otherwise stay in the shared engine state
    // for later tests.
    eng.vessels.clear();
}

}  // namespace
