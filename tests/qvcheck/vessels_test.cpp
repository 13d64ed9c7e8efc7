// qvcheck over the Vessels folder, the surfaces vessels carry: each problem of a
// carried definition at its file and line (those the engine's loader tells, and
// those qvcheck finds in the lines and the loaded classes), the note on a class
// the simulator folder has no vessel class file for, the report of the class
// fixture, and the command lines it refuses.
#include <gtest/gtest.h>

#include "planet_check.h"
#include "run.h"
#include "simfolder.h"
#include "tool_run.h"
#include "vessels_check.h"

using namespace qvcheck;

namespace {

// A triangle 1 m up with a window, after the lines before it.
const std::string triangle = "psa = -20\r\npea = 100\r\n!pstr\r\np0 = 0, 0, 1\r\np1 = 1, 0, 1\r\np2 = 0, 1, 1\r\n!pend\r\n";

// A problem reduced to its kind, its bare file name and its line, so whole lists compare with ==.
// The operator<< below lets gtest print a mismatch.
struct told {
    std::string kind, file;  // the file's name in the Vessels folder
    int32_t line;
    bool operator==(const told& o) const { return kind == o.kind && file == o.file && line == o.line; }
};

std::ostream& operator<<(std::ostream& out, const told& t) { return out << t.kind << " " << t.file << ":" << t.line; }

// The files are written under dravost\Vessels and listed in the manifest in this order. The case
// expects exact problem and note lists and the classes found.
struct vessels_case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // name (without ".cfg") and text, in manifest order
    std::vector<told> problems, notes;
    std::vector<std::string> classes;
};

// Cuts the path after its last backslash. With no backslash, rfind gives npos, npos + 1 wraps to
// 0, and the whole name is kept.
std::vector<told> brief(const problem_list& list) {
    std::vector<told> out;
    for (const problem& p : list) out.push_back(told{p.kind, p.file.substr(p.file.rfind('\\') + 1), p.line});
    return out;
}

TEST(VesselsCheck, TellsEachProblemOfACarriedDefinitionWhereItLies) {
    const vessels_case cases[] = {
        {"no class line: no vessel carries it", {{"a", triangle}}, {{"no-class", "a.cfg", 0}}, {}, {}},
        {"a class line that names no class", {{"a", "class =\r\n" + triangle}}, {{"no-class", "a.cfg", 1}}, {}, {}},
        {"a repeated class line: the last counts",
         {{"a", "class = Other\r\n" + triangle + "class = Carrier\r\n"}}, {{"repeated-class", "a.cfg", 9}}, {},
         {"Carrier"}},
        {"keys that mean nothing on a vessel",
         {{"a", "class = Carrier\r\nbase-lon = 1\r\nbase-lat = 2\r\n!planet\r\n!sphere\r\n" + triangle}},
         {{"not-for-here", "a.cfg", 2}, {"not-for-here", "a.cfg", 3}, {"not-for-here", "a.cfg", 4},
          {"not-for-here", "a.cfg", 5}},
         {}, {"Carrier"}},
        {"a blank before a comment stays in the class name",
         {{"a", "class = Carrier ; the carrier\r\n" + triangle}}, {{"class-blank", "a.cfg", 1}},
         {{"no-vessel-class", "a.cfg", 1}}, {"Carrier "}},
        {"no window: the patches count for one height",
         {{"a", "class = Carrier\r\n!pstr(block)\r\n"}}, {{"zero-window", "a.cfg", 2}}, {}, {"Carrier"}},
        {"a class whose definitions make no triangle: told once, for the class",
         {{"a", "psa = 1\r\nclass = Bare\r\n"}, {"b", "class = Bare\r\n"}, {"c", "class = Carrier\r\n" + triangle}},
         {{"empty-class", "a.cfg", 2}}, {{"no-vessel-class", "a.cfg", 2}}, {"Bare", "Carrier"}},
        {"a definition without triangles in a class that has some",
         {{"a", "class = Carrier\r\n" + triangle}, {"b", "class = Carrier\r\n"}}, {{"empty-surface", "b.cfg", 0}}, {},
         {"Carrier"}},
        {"a class without a vessel class file is a note, not a problem",
         {{"a", "class = Nowhere\r\n" + triangle}}, {}, {{"no-vessel-class", "a.cfg", 1}}, {"Nowhere"}},
    };
    // Each case gets a fresh folder whose only vessel class file is Carrier.cfg. A class with any
    // other name draws a no-vessel-class note.
    for (const vessels_case& c : cases) {
        simfolder sim;
        sim.write("Config\\Vessels\\Carrier.cfg", "ClassName = Carrier\r\n");
        std::string manifest;
        for (const auto& f : c.files) {
            manifest += f.first + "\r\n";
            sim.write("dravost\\Vessels\\" + f.first + ".cfg", f.second);
        }
        sim.write("dravost\\Vessels\\manifest.qvres", manifest);
        const vessels_report report = check_vessels().report;
        EXPECT_EQ(brief(report.problems), c.problems) << c.what;
        EXPECT_EQ(brief(report.notes), c.notes) << c.what;
        EXPECT_EQ(report.classes, c.classes) << c.what;
    }
}

// The line a planet's surface gives a class: it means nothing there.
TEST(VesselsCheck, AClassLineOnAPlanetMeansNothing) {
    // A class line in a planet's surface is the only fault here, told as not-for-here at its line,
    // 3.
    simfolder sim;
    sim.write("dravost\\Moon\\manifest.qvres", "pad\r\n");
    sim.write("dravost\\Moon\\pad.cfg", "psa = -1\r\npea = 1\r\nclass = Carrier\r\n!pstr(block)\r\n");
    const problem_list problems = check_planet("Moon", 1737400).report.problems;
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].kind, "not-for-here");
    EXPECT_EQ(problems[0].line, 3);
}

tool_run run(const std::vector<std::string>& args) { return run_tool(run_qvcheck, args); }

// Both surfaces of the fixture belong to Carrier and hold no problem, so the run exits 0.
TEST(VesselsRun, ReportsTheClassFixtureInTextAndJson) {
    simfolder sim;
    sim.copyfixture("vessels");
    const tool_run text = run({"Vessels"});
    EXPECT_EQ(text.code, 0) << text.err;
    EXPECT_EQ(text.out,
              "Vessels, surfaces carried by vessels: 2 surfaces, 1 class (Carrier)\n"
              "  dravost\\Vessels\\deck.cfg: class Carrier, 2 patches, x -5.00 to 5.00 m, y (up) 2.00 to 2.00 m, "
              "z -10.00 to 10.00 m, window -20 to 100 m\n"
              "  dravost\\Vessels\\mast.cfg: class Carrier, 2 patches, x 2.00 to 4.00 m, y (up) 6.00 to 6.00 m, "
              "z 4.00 to 8.00 m, window -20 to 100 m\n"
              "no problems found\n");
    const tool_run json = run({"--json", "vessels"});  // the folder's name in any letter case
    EXPECT_EQ(json.code, 0) << json.err;
    // Only the JSON's start is fixed, up to the first surface; the end is checked next.
    EXPECT_EQ(json.out.rfind("{\"folder\": \"Vessels\", \"classes\": [\"Carrier\"], \"surfaces\": [{\"file\": "
                             "\"dravost\\\\Vessels\\\\deck.cfg\", \"class\": \"Carrier\", \"patches\": 2, \"x\": [-5, 5], "
                             "\"y\": [2, 2], \"z\": [-10, 10], \"window\": [-20, 100]}, ",
                             0),
              0u)
        << json.out;
    EXPECT_NE(json.out.find("], \"problems\": [], \"notes\": []}\n"), std::string::npos) << json.out;

    // Without the vessel class file: a note, and still exit code 0.
    std::filesystem::remove(sim.root / "Config" / "Vessels" / "Carrier.cfg");
    // Once the class file is removed, the run tells a note at deck.cfg's class line, 2. Notes are
    // not problems, so the exit code stays 0.
    const tool_run noted = run({"Vessels"});
    EXPECT_EQ(noted.code, 0);
    EXPECT_NE(noted.out.find("dravost\\Vessels\\deck.cfg:2: note: no vessel class file Config\\Vessels\\Carrier.cfg"),
              std::string::npos)
        << noted.out;
    EXPECT_NE(noted.out.find("\nno problems found (1 note)\n"), std::string::npos) << noted.out;
}

// Options that make sense only for a planet, or only for Vessels, are refused with exit 2. The
// class name is matched in its letter case, so "carrier" finds nothing.
TEST(VesselsRun, RefusesWhatMeansNothingForItsFolderWithExitCodeTwo) {
    simfolder sim;
    sim.copyfixture("vessels");
    sim.write("dravost\\Moon\\manifest.qvres", "");
    const struct {
        const char* what;
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {"a radius", {"--radius", "5", "Vessels"}, "--radius means nothing for Vessels"},
        {"a region", {"--map", "m.png", "--region", "0,0,1,1", "Vessels"}, "--region is for a planet's map"},
        {"a class for a planet", {"--map", "m.png", "--class", "Carrier", "Moon"}, "--class is for Vessels"},
        {"a class without a map", {"--class", "Carrier", "Vessels"}, "--class needs --map"},
        {"a class no definition names", {"--map", "m.png", "--class", "carrier", "Vessels"},
         "no definition names class \"carrier\" (classes: Carrier), so there is no map to draw"},
    };
    for (const auto& c : cases) {
        const tool_run r = run(c.args);
        EXPECT_EQ(r.code, 2) << c.what;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.what << ": " << r.err;
    }
    // No manifest: nothing to check.
    std::filesystem::remove(sim.root / "dravost" / "Vessels" / "manifest.qvres");
    // Without a manifest the run is refused. The exact message ends with the root it looked in,
    // here ".".
    const tool_run r = run({"Vessels"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "qvcheck: no manifest dravost\\Vessels\\manifest.qvres in .\n");
}

}  // namespace
