// The planets' manifests when qvbase writes into a folder the user already uses: the
// user's lines, their bytes and their order survive a first run, a second run, a
// run after the user edited the manifest, --remove and a read-only folder; a dry
// run changes nothing at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "dravost/names.h"
#include "read_only_folder.h"
#include "run.h"
#include "simfolder.h"
#include "tool_run.h"

namespace fs = std::filesystem;

namespace {

tool_run run(const std::vector<std::string>& args) { return run_tool(run_qvbase, args); }

// Every file below a folder with its bytes.
std::map<std::string, std::string> tree(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files[fs::relative(e.path(), root).generic_string()] = slurp(e.path());
    return files;
}

// The user's Earth folder: two surfaces of their own, a manifest with a line that
// names no file (a trailing blank), mixed line ends and no line end at its close.
const char* const user_manifest = "pad\r\nHill \r\nrock";
const char* const ours = "qvbase_dateline_pad\r\nqvbase_field_station\r\n";

class Manifests : public ::testing::Test {
  protected:
    simfolder sim;
    fs::path earth_manifest() const { return sim.root / "dravost" / "Earth" / "manifest.qvres"; }
    void SetUp() override {
        sim.copyfixture("qvbase");
        sim.write("dravost\\Earth\\pad.cfg", "base-lat = 1\r\n");
        sim.write("dravost\\Earth\\rock.cfg", "base-lat = 2\r\n");
        sim.write("dravost\\Earth\\manifest.qvres", user_manifest);
    }
};

TEST_F(Manifests, UserLinesStayThroughRunsEditsAndRemoval) {
    // First run (every planet): the user's lines as they were, a line end after the
    // last, then ours.
    ASSERT_EQ(run({}).code, 0);
    EXPECT_EQ(slurp(earth_manifest()), std::string(user_manifest) + "\r\n" + ours);

    // Second run: nothing changes.
    const auto before = tree(sim.root);
    const tool_run again = run({});
    EXPECT_EQ(again.code, 0);
    EXPECT_EQ(tree(sim.root), before);
    EXPECT_NE(again.out.find("4 files unchanged\nMoon"), std::string::npos) << again.out;
    EXPECT_EQ(again.out.find("wrote"), std::string::npos) << again.out;

    // The user adds a surface after ours and a base is renamed: ours go after the
    // user's new line, the old definition file goes, every user line stays.
    sim.write("dravost\\Earth\\late.cfg", "");
    sim.write("dravost\\Earth\\manifest.qvres", std::string(user_manifest) + "\r\n" + ours + "late\n");
    std::string base = slurp(sim.root / "Config/Earth/Base/datelinepad.cfg");
    base.replace(base.find("Dateline Pad"), 12, "Date Line Pad");
    sim.write("Config\\Earth\\Base\\datelinepad.cfg", base);
    const tool_run renamed = run({"Earth"});
    ASSERT_EQ(renamed.code, 0) << renamed.out << renamed.err;
    EXPECT_EQ(slurp(earth_manifest()),
              std::string(user_manifest) + "\r\nlate\nqvbase_date_line_pad\r\nqvbase_field_station\r\n");
    EXPECT_FALSE(fs::exists(sim.root / "dravost/Earth/qvbase_dateline_pad.cfg"));
    EXPECT_TRUE(fs::exists(sim.root / "dravost/Earth/qvbase_date_line_pad.cfg"));
    EXPECT_NE(renamed.out.find("removed dravost\\Earth\\qvbase_dateline_pad.cfg"), std::string::npos) << renamed.out;

    // --remove: the user's lines and files are all that is left; the Moon's folder,
    // which held only qvbase's and the engine's cache of them, goes with its manifest.
    ASSERT_TRUE(fs::exists(sim.root / "dravost/Moon/manifest.qvres"));
    sim.write("dravost\\Moon\\" TABLE_CACHE_FILE_NAME, "built tables");
    const tool_run removed = run({"--remove"});
    ASSERT_EQ(removed.code, 0) << removed.out << removed.err;
    EXPECT_EQ(slurp(earth_manifest()), std::string(user_manifest) + "\r\nlate\n");
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(sim.root / "dravost/Earth")) left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"late.cfg", "manifest.qvres", "pad.cfg", "rock.cfg"}));
    EXPECT_FALSE(fs::exists(sim.root / "dravost/Moon"));
    // The simulator's meshes stay (on Windows its Meshes folder is the engine's meshes).
    for (const auto& e : fs::directory_iterator(sim.root / "meshes"))
        EXPECT_NE(e.path().filename().string().rfind("qvbase_", 0), 0u) << e.path();
    // Once more: nothing left to take out.
    const auto after = tree(sim.root);
    EXPECT_EQ(run({"--remove", "Earth"}).out, "Earth:\n  nothing of qvbase here\n");
    EXPECT_EQ(tree(sim.root), after);
}

TEST_F(Manifests, DryRunWritesNothing) {
    const auto before = tree(sim.root);
    const tool_run r = run({"--dry-run"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(tree(sim.root), before);
    EXPECT_NE(r.out.find("would write dravost\\Earth\\manifest.qvres: 2 lines of qvbase after the 3 lines already there"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("would write meshes\\qvbase_earth_field_station_"), std::string::npos) << r.out;

    ASSERT_EQ(run({}).code, 0);
    const auto written = tree(sim.root);
    const tool_run removal = run({"--dry-run", "--remove"});
    EXPECT_EQ(removal.code, 0);
    EXPECT_EQ(tree(sim.root), written);
    EXPECT_NE(removal.out.find("would remove dravost\\Moon\\manifest.qvres"), std::string::npos) << removal.out;
}

TEST_F(Manifests, ReadOnlyFolderKeepsTheManifest) {
    ASSERT_EQ(run({"Moon"}).code, 0);  // a planet qvbase has written before
    const std::string moon_before = slurp(sim.root / "dravost/Moon/manifest.qvres");
    read_only_folder earth(sim.root / "dravost" / "Earth");
    read_only_folder moon(sim.root / "dravost" / "Moon");
    if (!earth.made || !moon.made) GTEST_SKIP() << "no read-only folder on this machine";

    const tool_run r = run({"Earth"});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("qvbase: cannot write dravost\\Earth\\"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("File access denied"), std::string::npos) << r.err;
    EXPECT_EQ(slurp(earth_manifest()), user_manifest);

    const tool_run removal = run({"--remove", "Moon"});
    EXPECT_EQ(removal.code, 2);
    EXPECT_EQ(slurp(sim.root / "dravost/Moon/manifest.qvres"), moon_before);
}

}  // namespace
