// The engine's loader with a problem sink: it tells each skip at the file and line
// where it lies, and loads exactly the tables it loads without a sink. Parsed lines
// carry the line numbers the diagnostics point at.
#include <gtest/gtest.h>

#include <cstring>

#include "dravost/load_problems.h"
#include "dravost/settings_text.h"
#include "load/catalogue.h"
#include "simfolder.h"

using namespace dravost;

namespace {

// Sink callback: context must be the address of a std::vector<load_problem>, as each
// load_sink{collect, &told} below passes it, and each problem the loader tells is copied onto its
// end in the order told.
void collect(void* context, const load_problem& p) { static_cast<std::vector<load_problem>*>(context)->push_back(p); }

// Compares raw bytes, not values, so the loads with and without a sink must give the same bits:
// -0.0 and 0.0 differ here, and two NaNs with the same bits match.
bool same_bits(const void* a, const void* b, size_t n) { return std::memcmp(a, b, n) == 0; }

// The six bounds are copied into arrays so they are compared by their bits; first, last and planet
// are compared with ==.
bool same_surface(const surface_record& a, const surface_record& b) {
    const double da[6] = {a.minlat, a.minlon, a.minalt, a.maxlat, a.maxlon, a.maxalt};
    const double db[6] = {b.minlat, b.minlon, b.minalt, b.maxlat, b.maxlon, b.maxalt};
    return same_bits(da, db, sizeof da) && a.first == b.first && a.last == b.last && a.planet == b.planet;
}

// Loads the same fixture twice, with the same arguments except the sink. Counts must match, and
// every surface and patch at each index must match bit for bit, so telling problems never changes
// what is loaded.
TEST(LoaderSink, LoadsTheSameTablesWithAndWithoutASink) {
    simfolder sim;
    sim.copyfixture("qvcheck");
    std::vector<surface_record> quiet_surfaces, told_surfaces;
    patch_table quiet_patches, told_patches;
    std::vector<load_problem> told;
    load_planet_surfaces(0, "Moon", 1737400, quiet_surfaces, quiet_patches);
    load_planet_surfaces(0, "Moon", 1737400, told_surfaces, told_patches, load_sink{collect, &told});
    // This asks for at least six problems, so the second load really called the sink and did not
    // just take a quiet path.
    EXPECT_GE(told.size(), 6u);  // the fixture holds every kind the loader tells
    ASSERT_EQ(quiet_surfaces.size(), told_surfaces.size());
    for (size_t i = 0; i < quiet_surfaces.size(); ++i) EXPECT_TRUE(same_surface(quiet_surfaces[i], told_surfaces[i])) << i;
    ASSERT_EQ(quiet_patches.size(), told_patches.size());
    for (size_t i = 0; i < quiet_patches.size(); ++i) {
        // Each patch is copied out of the table into a local patch_record, and the two copies are
        // compared byte for byte over sizeof(patch_record).
        const patch_record quiet = quiet_patches[i], told_one = told_patches[i];
        EXPECT_TRUE(same_bits(&quiet, &told_one, sizeof(patch_record))) << i;
    }
}

struct sink_case {
    const char* what;
    const char* definition;  // dravost\Moon\s.cfg
    const char* mesh;        // meshes\m.msh, when not null
    load_problem_kind kind;
    const char* file;
    int32_t line;
    const char* says;  // part of the message
};

TEST(LoaderSink, TellsEachSkipWhereItLies) {
    const sink_case cases[] = {
        {"a mesh that ends in its vertex lines", "psa=-1\r\nmesh = m\r\n", "GROUPS 1\nGEOM 3 1\n0 0 0\n1 0 0\n",
         load_problem_kind::truncated_mesh, "meshes\\m.msh", 2, "announces 3 vertices, the file ends after 2"},
        {"a mesh that ends in its triangle lines", "mesh = m\r\n", "GROUPS 1\nGEOM 3 2\n0 0 0\n1 0 0\n0 0 1\n0 1 2\n",
         load_problem_kind::truncated_mesh, "meshes\\m.msh", 2, "announces 2 triangles, the file ends after 1"},
        {"a mesh that ends before a group's GEOM", "mesh = m\r\n", "MSHX1\nGROUPS 3\nGEOM 3 1\n0 0 0\n1 0 0\n0 0 1\n0 1 2\n",
         load_problem_kind::truncated_mesh, "meshes\\m.msh", 2, "GROUPS announces 3 groups, the file ends after 1"},
        {"a mesh without GROUPS", "mesh = m\r\n", "MSHX1\nGEOM 3 1\n", load_problem_kind::truncated_mesh,
         "meshes\\m.msh", 0, "before a GROUPS line"},
        {"a negative index", "mesh = m\r\n", "GROUPS 1\nGEOM 3 1\n0 0 0\n1 0 0\n0 0 1\n0 -1 2\n",
         load_problem_kind::bad_index, "meshes\\m.msh", 6, "names vertex -1"},
        {"a vertex too large for a double", "mesh = m\r\n", "GROUPS 1\nGEOM 3 1\n1e400 0 0\n1 0 0\n0 0 1\n0 1 2\n",
         load_problem_kind::degenerate_triangle, "meshes\\m.msh", 6, "not a finite number"},
        {"a mesh triangle with a corner twice", "mesh = m\r\n", "GROUPS 1\nGEOM 3 1\n0 0 0\n1 0 0\n0 0 1\n0 1 1\n",
         load_problem_kind::degenerate_triangle, "meshes\\m.msh", 6, "zero area"},
        {"a hand-made triangle without corners", "!pstr\r\n; none\r\n!pend\r\n", nullptr,
         load_problem_kind::degenerate_triangle, "dravost\\Moon\\s.cfg", 3, "zero area"},
        {"a corner after a mesh line closed the triangle", "!pstr\r\nmesh = m\r\np1 = 1, 2, 3\r\n",
         "GROUPS 1\nGEOM 3 1\n0 0 0\n1 0 0\n0 0 1\n0 1 2\n", load_problem_kind::stray_corner, "dravost\\Moon\\s.cfg",
         3, "\"p1\" with no triangle open"},
        {"a missing mesh", "\r\n\r\nmesh = nosuch \r\n", nullptr, load_problem_kind::missing_mesh,
         "dravost\\Moon\\s.cfg", 3, "meshes\\nosuch .msh: no such file"},
    };
    // A fresh folder for each case, so no mesh or definition from one case is seen by the next.
    for (const sink_case& c : cases) {
        simfolder sim;
        // The manifest lists only "s", so s.cfg is the one definition loaded.
        sim.write("dravost\\Moon\\manifest.qvres", "s\r\n");
        sim.write("dravost\\Moon\\s.cfg", c.definition);
        if (c.mesh) sim.write("meshes\\m.msh", c.mesh);
        std::vector<surface_record> surfaces;
        patch_table patches;
        std::vector<load_problem> told;
        load_planet_surfaces(0, "Moon", 1737400, surfaces, patches, load_sink{collect, &told});
        // ASSERT returns from the whole test, so when one case tells more or fewer than one
        // problem, the cases after it are not run.
        ASSERT_EQ(told.size(), 1u) << c.what;
        EXPECT_EQ(told[0].kind, c.kind) << c.what;
        EXPECT_EQ(told[0].file, c.file) << c.what;
        EXPECT_EQ(told[0].line, c.line) << c.what;
        // Only a fragment of the message must appear, so the wording around it can change without
        // breaking the case.
        EXPECT_NE(told[0].message.find(c.says), std::string::npos) << c.what << ": " << told[0].message;
    }
}

TEST(LoaderSink, TellsManifestLinesThatNameNoFileWithTheLineAsWritten) {
    simfolder sim;
    sim.write("dravost\\Moon\\manifest.qvres", "a\r\nA \r\n\r\nb");
    sim.write("dravost\\Moon\\a.cfg", "!pstr(block)\r\n");
    std::vector<load_problem> told;
    EXPECT_EQ(listed_surface_files("Moon", load_sink{collect, &told}), std::vector<std::string>{"dravost\\Moon\\a.cfg"});
    ASSERT_EQ(told.size(), 3u);
    const std::pair<int32_t, const char*> expected[] = {{2, "A "}, {3, ""}, {4, "b"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(told[i].kind, load_problem_kind::manifest_entry);
        EXPECT_EQ(told[i].file, "dravost\\Moon\\manifest.qvres");
        EXPECT_EQ(told[i].line, expected[i].first);
        EXPECT_EQ(told[i].subject, expected[i].second);
    }
}

TEST(ParsedLines, CarryTheirLineInTheText) {
    // Skipped lines (short, comments, inside braces) still count; CR LF, LF and a
    // lone CR (dropped, the line goes on) end lines as the reader does.
    const std::string text =
        "a=1\r\n"          // 1
        "x\r\n"            // 2: too short
        "; note\n"         // 3
        "{ open\n"         // 4: opens a brace comment
        "still inside\n"   // 5
        "} b = 2\r\n"      // 6: closes it, then a line
        "c = 3\rd\r\n"     // 7: a lone CR
        "\n"               // 8
        "!pend";           // 9, no line end
    // parse_text returns only the lines it keeps, here four. Each kept line carries its key
    // without blanks, so "} b = 2" gives key "b".
    const parsed_lines lines = parse_text(text);
    const std::pair<const char*, int32_t> expected[] = {{"a", 1}, {"b", 6}, {"c", 7}, {"!pend", 9}};
    ASSERT_EQ(lines.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].key, expected[i].first);
        EXPECT_EQ(lines[i].line, expected[i].second) << expected[i].first;
    }
}

}  // namespace
