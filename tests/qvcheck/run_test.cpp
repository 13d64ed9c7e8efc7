// qvcheck run as a user runs it: over the sample folder (nothing found, exit 0),
// over a folder that holds each problem (each named with file and line, in text and
// JSON, exit 1), and with what keeps it from running (exit 2, one line on standard
// error).
#include <gtest/gtest.h>

#include <filesystem>

#include "dravost/names.h"
#include "planet_check.h"
#include "report_json.h"
#include "run.h"
#include "simfolder.h"
#include "tool_run.h"

using namespace qvcheck;

namespace fs = std::filesystem;

namespace {

// Runs the tool in-process with these arguments and returns its exit code, standard output and
// standard error, all three as the tests below read them.
tool_run run(const std::vector<std::string>& args) { return run_tool(run_qvcheck, args); }

// The sample folder has no Config planet file, so the radius comes from the table. Its surfaces
// hold no problem, so the run exits 0 and writes nothing to standard error.
TEST(Run, FindsNothingInTheSampleFolder) {
    simfolder sim;
    fs::copy(fs::path(QV_EXAMPLES), sim.root, fs::copy_options::recursive);
    const tool_run r = run({"Moon"});
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("Moon, radius 1737400 m (qvcheck's table): 3 surfaces\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  dravost\\Moon\\deck.cfg: 2 patches, lat -0.0006595 to 0.0006595 deg, lon 0.0193405 to "
                         "0.0206595 deg, alt 30.00 to 30.00 m, window 20 to 1000 m\n"),
              std::string::npos)
        << r.out;
    // The leading "\n" makes sure the phrase starts its own line and is not the end of another.
    EXPECT_NE(r.out.find("\nno problems found\n"), std::string::npos) << r.out;
    // The engine's table cache beside the manifest changes nothing qvcheck sees.
    sim.write("dravost\\Moon\\" TABLE_CACHE_FILE_NAME, "tables");
    // The second run, with the table cache file present, must give output identical to the first,
    // byte for byte.
    const tool_run again = run({"Moon"});
    EXPECT_EQ(again.code, 0);
    EXPECT_EQ(again.out, r.out);
}

// Every problem the fixture folder holds, in the order they are listed.
const problem fixture_problems[] = {
    {"manifest-entry", "dravost\\Moon\\manifest.qvres", 2, "trailing blank"},
    {"manifest-entry", "dravost\\Moon\\manifest.qvres", 3, "dravost\\Moon\\ghost.cfg: no such file"},
    {"empty-surface", "dravost\\Moon\\empty.cfg", 0, "makes no triangle"},
    {"missing-mesh", "dravost\\Moon\\meshy.cfg", 5, "meshes\\nosuch.msh: no such file"},
    {"bad-index", "meshes\\badindex.msh", 8, "names vertex 3, but group 1 has 3 vertices"},
    {"degenerate-triangle", "meshes\\flat.msh", 8, "zero area"},
    {"truncated-mesh", "meshes\\short.msh", 2, "GROUPS announces 2 groups, the file ends after 1"},
    {"unknown-key", "dravost\\Moon\\typo.cfg", 2, "did you mean \"base-lon\"?"},
    {"not-a-number", "dravost\\Moon\\typo.cfg", 3, "base-lat = \"0,1\" is not a number: the engine reads 0"},
    {"stray-corner", "dravost\\Moon\\typo.cfg", 4, "\"p0\" with no triangle open"},
    {"stray-corner", "dravost\\Moon\\typo.cfg", 5, "\"!pend\" with no triangle open"},
    {"not-a-number", "dravost\\Moon\\typo.cfg", 6, "reads (10, 2, 0): of the second part, \"2 10\", it reads 2 and ignores the rest"},
    {"zero-window", "dravost\\Moon\\typo.cfg", 7, "psa and pea are both 0 or missing"},
    {"late-placement", "dravost\\Moon\\typo.cfg", 8, "psa comes after the last line that makes triangles (line 7)"},
    {"late-placement", "dravost\\Moon\\typo.cfg", 9, "pea comes after"},
};

// Problems are compared by index with fixture_problems, so the order in which check_planet lists
// them is part of what is tested. Messages are compared by fragment only.
TEST(Run, NamesEveryProblemWithFileAndLine) {
    simfolder sim;
    sim.copyfixture("qvcheck");
    const planet_report report = check_planet("Moon", 1737400).report;
    // Counts are checked first, so the loop never indexes past either list.
    ASSERT_EQ(report.problems.size(), std::size(fixture_problems));
    for (size_t i = 0; i < report.problems.size(); ++i) {
        const problem& got = report.problems[i];
        const problem& want = fixture_problems[i];
        EXPECT_EQ(got.kind, want.kind) << i;
        EXPECT_EQ(got.file, want.file) << i;
        EXPECT_EQ(got.line, want.line) << i;
        EXPECT_NE(got.message.find(want.message), std::string::npos) << i << ": " << got.message;
    }
    ASSERT_EQ(report.surfaces.size(), 4u);  // good, empty, meshy, typo: "pad " and "Ghost" load nothing
    EXPECT_EQ(report.surfaces[2].patches, 4);  // badindex's good triangle, flat's two, short's one
}

// Every fixture problem must start a line of the text output and appear as the start of an entry
// in the JSON. Both runs exit 1 because problems were found.
TEST(Run, ReportsTheFixtureInTextAndJsonWithExitCodeOne) {
    simfolder sim;
    sim.copyfixture("qvcheck");
    const tool_run text = run({"Moon"});
    const tool_run json = run({"--json", "Moon"});
    EXPECT_EQ(text.code, 1);
    EXPECT_EQ(json.code, 1);
    for (const problem& p : fixture_problems) {
        // A line of 0 leaves out ":line". So {"empty-surface", "dravost\Moon\empty.cfg", 0} gives
        // "dravost\Moon\empty.cfg: ", while the bad index gives "meshes\badindex.msh:8: ".
        const std::string where = p.file + (p.line ? ":" + std::to_string(p.line) : std::string()) + ": ";
        EXPECT_NE(text.out.find("\n" + where), std::string::npos) << where;
        // The file goes through json_string, so its backslashes appear doubled, as the JSON writes
        // them.
        const std::string entry = "{\"file\": " + json_string(p.file) + ", \"line\": " + std::to_string(p.line) +
                                  ", \"kind\": \"" + p.kind + "\", \"message\": ";
        EXPECT_NE(json.out.find(entry), std::string::npos) << entry;
    }
    EXPECT_EQ(json.out.find('\n'), json.out.size() - 1);  // one object, one line
}

// The manifest's first line names " pad" with a leading blank, which the first problem must spell
// out. The second line's outcome depends on whether file names are case-sensitive, so the expected
// counts split by platform.
TEST(Run, ManifestReasonsNameTheBlankOrTheLetterCase) {
    simfolder sim;
    sim.write("dravost\\Moon\\manifest.qvres", " pad\r\nDeck\r\n");
    sim.write("dravost\\Moon\\pad.cfg", "psa=-1\r\npea=1\r\n!pstr(block)\r\n");
    sim.write("dravost\\Moon\\Deck.cfg", "psa=-1\r\npea=1\r\n!pstr(block)\r\n");
    const planet_report report = check_planet("Moon", 1737400).report;
#if defined(_WIN32)
    // File names are not case-sensitive: the engine loads Deck.cfg.
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.surfaces.size(), 1u);
#else
    ASSERT_EQ(report.problems.size(), 2u);
    EXPECT_NE(report.problems[1].message.find("Deck.cfg differs only in letter case"), std::string::npos)
        << report.problems[1].message;
#endif
    EXPECT_NE(report.problems[0].message.find("a leading blank: \" pad\" names dravost\\Moon\\ pad.cfg, which does not "
                                              "exist (pad.cfg does)"),
              std::string::npos)
        << report.problems[0].message;
}

// The radius: the Size of the simulator's own planet file when the root holds one,
// found in any letter case (the simulator's Moon is 1738 km, qvcheck's table says
// 1737.4 km); --radius over it; the table when the file has no Size or there is none.
TEST(Run, TakesTheRadiusFromThePlanetFileThenTheTable) {
    // Each planet has an empty manifest, so every run below finds no surface and exits 0. For
    // "Moon", the lower-case Config\moon.cfg is found, and its Size "1.738e6", followed by a
    // comment, reads as 1738000. Mars.cfg has no Size, so the radius falls back to the table.
    // Vesta's file gives 262700.
    simfolder sim;
    sim.write("dravost\\Moon\\manifest.qvres", "");
    sim.write("dravost\\Mars\\manifest.qvres", "");
    sim.write("dravost\\Vesta\\manifest.qvres", "");
    sim.write("Config\\moon.cfg", "; the Moon\r\nSize = 1.738e6 ; metres\r\n");
    sim.write("Config\\Mars.cfg", "Mass = 6.4185e23\r\n");
    sim.write("Config\\Vesta.cfg", "Size = 262700\r\n");
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"Moon"}, "Moon, radius 1738000 m (from Config\\moon.cfg): 0 surfaces\n"},
        {{"--radius", "1737000", "Moon"}, "Moon, radius 1737000 m (--radius): 0 surfaces\n"},
        {{"Mars"}, "Mars, radius 3389500 m (qvcheck's table): 0 surfaces\n"},
        {{"Vesta"}, "Vesta, radius 262700 m (from Config\\Vesta.cfg): 0 surfaces\n"},
        {{"--json", "Moon"}, "\"radius\": 1738000, \"radius_from\": \"Config\\\\moon.cfg\""},
        {{"--json", "Mars"}, "\"radius\": 3389500, \"radius_from\": \"table\""},
    };
    for (const auto& c : cases) {
        const tool_run r = run(c.args);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
}

// --help and -h print the help on standard output and exit 0, whatever else the
// line holds.
TEST(Run, HelpPrintsTheUsageAndExitsZero) {
    // Help takes precedence over a planet name and over an unknown option, wherever -h stands in
    // the line.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"Moon", "-h"}, {"--help", "--frobnicate"}}) {
        const tool_run r = run(args);
        EXPECT_EQ(r.code, 0) << args[0];
        EXPECT_EQ(r.err, "");
        // rfind(..., 0) == 0 tests that the output begins with the usage line.
        EXPECT_EQ(r.out.rfind("usage: qvcheck [--root DIR] [--radius R]", 0), 0u) << r.out;
        EXPECT_NE(r.out.find("  -h, --help"), std::string::npos);
    }
}

// A command line that must be refused, with a fragment its error line must contain.
struct refusal {
    const char* what;
    std::vector<std::string> args;
    const char* says;
};

// The root holds a Moon manifest and a Vesta folder without one. Mars has no folder at all.
TEST(Run, RefusesWithExitCodeTwoAndOneLine) {
    simfolder sim;
    sim.write("dravost\\Moon\\manifest.qvres", "pad\r\n");
    sim.write("dravost\\Vesta\\nothing.txt", "");
    const refusal cases[] = {
        {"a folder that does not exist", {"--root", "no-such-folder", "Moon"}, "no folder no-such-folder"},
        {"a planet without a manifest", {"Mars"}, "no manifest dravost\\Mars\\manifest.qvres"},
        {"an unknown planet without a radius", {"Vesta"}, "give its mean radius in metres with --radius"},
        {"no planet", {"--json"}, "no planet named"},
        {"two planets", {"Moon", "Mars"}, "one planet at a time"},
        {"an unknown option", {"--colour", "Moon"}, "unknown option --colour"},
        {"a radius that is no number", {"--radius", "big", "Moon"}, "--radius wants a radius"},
        {"a size without a map", {"--size", "10x10", "Moon"}, "--size needs --map"},
        {"a size of no pixels", {"--map", "m.png", "--size", "0x10", "Moon"}, "--size wants"},
        {"a region with three numbers", {"--map", "m.png", "--region", "1,2,3", "Moon"}, "--region wants"},
        {"a region beyond the pole", {"--map", "m.png", "--region", "-91,0,1,1", "Moon"}, "--region wants"},
        {"an option without its value", {"Moon", "--root"}, "--root needs a value"},
    };
    for (const refusal& c : cases) {
        const tool_run r = run(c.args);
        EXPECT_EQ(r.code, 2) << c.what;
        EXPECT_EQ(r.out, "") << c.what;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.what << ": " << r.err;
        // Every refusal starts with "qvcheck: ", holds exactly one newline at its very end, and
        // writes nothing on standard output.
        EXPECT_EQ(r.err.rfind("qvcheck: ", 0), 0u) << c.what;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << c.what;  // one line
    }
    // The unknown planet runs with its radius given.
    sim.write("dravost\\Vesta\\manifest.qvres", "");
    // Once Vesta has a manifest, giving its radius makes the run go through.
    EXPECT_EQ(run({"--radius", "262700", "Vesta"}).code, 0);
}

}  // namespace
