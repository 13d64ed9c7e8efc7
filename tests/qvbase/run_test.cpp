// qvbase run as a user runs it: a report that says, per base, what was converted
// and skipped by type with the reasons, every problem as PATH:LINE: message [kind]
// with exit code 1, and exit code 2 with one line when it cannot run.
#include <gtest/gtest.h>

#include <sstream>

#include "program_location.h"
#include "run.h"
#include "simfolder.h"
#include "simulator_root.h"
#include "tool_run.h"

namespace {

tool_run run(const std::vector<std::string>& args) { return run_tool(run_qvbase, args); }

TEST(Run, ReportsConvertedAndSkippedByTypeWithReasons) {
    simfolder sim;
    sim.copyfixture("qvbase");
    const tool_run r = run({});
    EXPECT_EQ(r.code, 0) << r.err;
    const char* const lines[] = {
        "Earth, radius 6371010 m: 2 bases in Config\\Earth\\Base\n",
        "  Field Station (Config\\Earth\\Base\\fieldstation.cfg) -> qvbase_field_station: 13 converted, 4 skipped, "
        "120 triangles\n    converted: BLOCK 2, HANGAR 1, HANGAR2 1, HANGAR3 1, TANK 1, LPAD1 1, LPAD2 1, LPAD2A 1, "
        "RUNWAY 1, MESH 1, TRAIN1 1, TRAIN2 1\n"
        "    skipped: LPAD2 1 (SCALE 0: the simulator draws nothing (a pad for navigation only)); RUNWAYLIGHTS 1 "
        "(lights only: nothing to stand on); BEACONARRAY 1 (lights only: nothing to stand on); MESH 1 "
        "(WRAPTOSURFACE: a ground decal that follows the terrain, nothing above the ground)\n",
        "  wrote dravost\\Earth\\manifest.qvres: 2 lines of qvbase after the 0 lines already there\n",
        "Moon, radius 1738000 m: 1 base in Config\\Moon\\Base\n",
        "Total: 2 planets, 3 bases: 21 objects converted, 4 skipped, 0 not converted; 0 problems\n"
        "  converted: BLOCK 5, HANGAR 1, HANGAR2 2, HANGAR3 1, TANK 2, LPAD1 3, LPAD2 2, LPAD2A 1, RUNWAY 1, MESH 1, "
        "TRAIN1 1, TRAIN2 1\n  skipped: LPAD2 1, RUNWAYLIGHTS 1, BEACONARRAY 1, MESH 1\n",
    };
    for (const char* line : lines) EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n--- in:\n" << r.out;
}

TEST(Run, NamesEveryProblemWithFileAndLine) {
    simfolder sim;
    sim.write("Config\\Vesta.cfg", "Size = 2.6e5\r\n");
    sim.write("Config\\Vesta\\Base\\a.cfg",
              "BASE-V2.0\r\nName = Alpha\r\nLocation = 1 1\r\nBEGIN_OBJECTLIST\r\n"
              "MESH\r\n  FILE nosuch\r\nEND\r\n"
              "SOLARPLANT\r\n  POS 0 0 0\r\nEND\r\n"
              "BLOCK\r\n  SCALE 10\r\nEND\r\n"
              "TOWER\r\nEND\r\n"
              "BLOCK\r\nEND\r\nEND_OBJECTLIST\r\n");
    sim.write("Config\\Vesta\\Base\\b.cfg", "BASE-V2.0\r\nName = ALPHA\r\nLocation = 2 2\r\n");
    sim.write("Config\\Vesta\\Base\\c.cfg", "BASE-V2.0\r\nName = Gamma\r\n");
    sim.write("Config\\Ceres.cfg", "Mass = 9e20\r\n");
    sim.write("Config\\Ceres\\Base\\d.cfg", "BASE-V2.0\r\nName = Delta\r\nLocation = 0 0\r\n");
    const tool_run r = run({});
    EXPECT_EQ(r.code, 1) << r.err;
    const char* const problems[] = {
        "Config\\Ceres.cfg: no Size: the planet's radius is not known, so its bases are not converted [no-radius]",
        "Config\\Vesta\\Base\\a.cfg:14: unknown object type \"TOWER\": the simulator ends the object list here, and "
        "draws (and qvbase converts) none of the objects after it [list-ends-early]",
        "Config\\Vesta\\Base\\a.cfg:5: MESH: no mesh file Meshes\\nosuch.msh: not converted [not-converted]",
        "Config\\Vesta\\Base\\a.cfg:8: SOLARPLANT: the shape of a SOLARPLANT is not known to qvbase: not converted "
        "[not-converted]",
        "Config\\Vesta\\Base\\b.cfg: the name \"ALPHA\" is taken by Config\\Vesta\\Base\\a.cfg: the simulator drops it "
        "[base-dropped]",
        "Config\\Vesta\\Base\\c.cfg: no Location with two numbers: the base is not converted [no-location]",
        "  Alpha (Config\\Vesta\\Base\\a.cfg) -> qvbase_alpha: 1 converted, 0 skipped, 2 not converted, 2 triangles\n",
        "Total: 2 planets, 4 bases: 1 objects converted, 0 skipped, 2 not converted; 6 problems\n",
    };
    for (const char* p : problems) EXPECT_NE(r.out.find(p), std::string::npos) << p << "\n--- in:\n" << r.out;
}

TEST(Run, CannotRun) {
    simfolder sim;
    struct row {
        std::vector<std::string> args;
        const char* message;
    };
    const row rows[] = {
        {{"--frobnicate"}, "qvbase: unknown option --frobnicate; usage: qvbase [--root DIR] [--dry-run] [--remove] [PLANET...]\n"},
        {{"--root"}, "qvbase: --root needs a folder; usage: "},
        {{"--root", "nowhere"}, "qvbase: no folder nowhere\n"},
        {{}, "qvbase: no planet with bases in . (no Config\\<Planet>.cfg whose base folder holds a base file)\n"},
        {{"Pluto"}, "qvbase: no planet file Config\\Pluto.cfg in .\n"},
    };
    for (const row& c : rows) {
        const tool_run r = run(c.args);
        EXPECT_EQ(r.code, 2) << c.message;
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// --help and -h anywhere on the line print the help on standard output and do
// nothing else, even beside an option qvbase does not know.
TEST(Run, HelpPrintsTheUsageAndExitsZero) {
    simfolder sim;
    sim.copyfixture("qvbase");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"Earth", "--help"}, {"-h", "--frobnicate"}}) {
        const tool_run r = run(args);
        EXPECT_EQ(r.code, 0) << args[0];
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out.rfind("usage: qvbase [--root DIR] [--dry-run] [--remove] [PLANET...]\n", 0), 0u) << r.out;
        EXPECT_NE(r.out.find("  -h, --help"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(sim.root / "dravost"));  // nothing was converted
}

// Without --root: the working folder when it is a simulator folder; else the one
// above the program's own folder (as in the release's qvtools\), said on one line;
// else the working folder all the same.
TEST(Run, WithoutRootLooksAboveTheProgramsFolder) {
    simfolder sim;
    sim.copyfixture("qvbase");
    const std::string tools = (sim.root / "qvtools").string();
    std::filesystem::create_directories(tools);
    std::ostringstream note;
    EXPECT_EQ(root_without_option(tools, "qvbase", note), ".");  // the main folder itself
    EXPECT_EQ(note.str(), "");

    std::filesystem::current_path(tools);
    EXPECT_EQ(root_without_option(tools, "qvbase", note), sim.root.string());
    EXPECT_EQ(note.str(), "qvbase: no simulator folder here (no Config, no dravost); working in " + sim.root.string() +
                              ", the folder above qvbase's own\n");

    // A program folder whose parent is no simulator folder either.
    note.str("");
    const std::string elsewhere = (sim.root / "Config" / "Earth" / "qvtools").string();
    EXPECT_EQ(root_without_option(elsewhere, "qvbase", note), ".");
    EXPECT_EQ(note.str(), "");
    // A data folder alone makes a simulator folder, in any letter case.
    std::filesystem::create_directories(sim.root / "qvtools" / "DRAVOST");
    EXPECT_EQ(root_without_option(tools, "qvbase", note), ".");
    EXPECT_TRUE(is_simulator_folder((sim.root / "qvtools").string()));
    EXPECT_FALSE(is_simulator_folder((sim.root / "Config" / "Earth").string()));
}

// The program's own folder is the one that holds this test program.
TEST(Run, ProgramFolderHoldsTheRunningProgram) {
#if defined(_WIN32)
    const char* const file = "qvbase_tests.exe";
#else
    const char* const file = "qvbase_tests";
#endif
    const std::string folder = program_folder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(std::filesystem::path(folder).is_absolute()) << folder;
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(folder) / file)) << folder;
}

}  // namespace
