// The mesh reader: numbers split at runs of blanks and tabs, every triangle of every
// group at the place the file means; counts that the file does not live up to, and
// indices outside the group, cost nothing but the triangles concerned.
#include <gtest/gtest.h>

#include "engine_state.h"
#include "entries.h"
#include "simfolder.h"
#include "surface_expect.h"

using namespace dravost;

namespace {

// The same fixture as in the catalogue tests: its own simfolder per test, and initqv first.
class Mesh : public ::testing::Test {
  protected:
    simfolder sim;
    void SetUp() override { initqv(); }
};

using tri = double[3][3];  // three vertices as the mesh writes them: x, vertical, y

// Passes t[k][2] second and t[k][1] third, because the mesh writes the vertical second and placed
// takes it third. Corners use the default placement at radius r.
void expecttri(const patch_record& p, const tri& t, double r, const std::string& what) {
    const vec3* c[3] = {&p.p0, &p.p1, &p.p2};
    for (int k = 0; k < 3; ++k) {
        vec3 want = placed(placement{}, r, t[k][0], t[k][2], t[k][1]);
        EXPECT_NEAR(c[k]->x, want.x, 1e-6) << what << " corner " << k;
        EXPECT_NEAR(c[k]->y, want.y, 1e-6) << what << " corner " << k;
        EXPECT_NEAR(c[k]->z, want.z, 1e-6) << what << " corner " << k;
    }
}

// The four triangles of the fixture's two-group mesh, two per group, in file order and as the mesh
// writes them.
const tri twogroup[4] = {
    {{-1, 0.5, -2}, {1, 0.5, -2}, {1, 0.5, 2}},
    {{-1, 0.5, -2}, {1, 0.5, 2}, {-1, 0.5, 2}},
    {{3, 1.25, -1}, {4, 1.25, -1}, {4, 2.25, 1}},  // the second group's index 0 is its own
    {{4, 2.25, 1}, {3, 2.25, 1}, {3, 1.25, -1}},
};

struct surfacecase {
    const char* what;
    // The expected triangles of one surface, in order, pointing into static tables; an empty
    // vector means the surface has no patches.
    std::vector<const tri*> patches;
};

TEST_F(Mesh, EveryFixtureMeshGivesTheTrianglesItHolds) {
    sim.copyfixture("surfaces");
    const double R = 6371010;
    loadplanet("mesha", R);
    static const tri truncated[2] = {{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 1, 0}, {1, 1, 0}, {1, 1, 1}}};
    static const tri huge[2] = {{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 0, 0}}};
    static const tri badindex[2] = {{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, {{1, 0, 0}, {1, 0, 1}, {0, 0, 1}}};
    static const tri block[2] = {{{-0.5, 1, -0.5}, {-0.5, 1, 0.5}, {0.5, 1, 0.5}},
                                 {{-0.5, 1, -0.5}, {0.5, 1, -0.5}, {0.5, 1, 0.5}}};
    const surfacecase cases[] = {
        {"plain two-group mesh", {&twogroup[0], &twogroup[1], &twogroup[2], &twogroup[3]}},
        {"the same mesh written like real files", {&twogroup[0], &twogroup[1], &twogroup[2], &twogroup[3]}},
        {"truncated in the second of three groups", {&truncated[0], &truncated[1]}},
        {"counts of two thousand million", {&huge[0], &huge[1]}},
        {"two thousand million vertices announced, four lines held", {}},
        {"indices outside the group", {&badindex[0], &badindex[1]}},
        {"the surface after them", {&block[0], &block[1]}},
    };
    std::vector<int> s = surfacesof("mesha");
    // One case per surface of mesha, in manifest order. A surface whose mesh lies about its counts
    // still keeps the triangles the file does hold, and the last case shows that the surface after
    // those meshes is not disturbed.
    ASSERT_EQ(s.size(), std::size(cases));
    for (size_t i = 0; i < s.size(); ++i) {
        const surface_record& srf = eng.tables.surfaces[size_t(s[i])];
        const surfacecase& c = cases[i];
        ASSERT_EQ(size_t(srf.last - srf.first + 1), c.patches.size()) << c.what;
        for (size_t k = 0; k < c.patches.size(); ++k)
            expecttri(eng.tables.patches[size_t(srf.first) + k], *c.patches[k], R, c.what);
    }
}

struct textcase {
    const char* what;
    const char* text;
    int patches;
};

TEST_F(Mesh, GroupAndGeometryLinesAsFilesWriteThem) {
    // Worked cases: "ends inside the triangles" announces 3 but holds 2 lines, so it gives 2.
    // "index past the vertices" uses 3 with only 0 to 2 valid, which drops that triangle and keeps
    // the other. In "an index of the previous group", index 3 is valid in the first group, which
    // has four vertices, but not in the second, which has three, so it gives 1. "-2;" is read as
    // negative, so that triangle is dropped.
    const textcase cases[] = {
        {"group count without a blank", "GROUPS1\nGEOM 3 1\n0 0 0\n1 0 0\n0 0 1\n0 1 2\n", 1},
        {"group count after a tab", "GROUPS\t2\nGEOM 3 1\n0 0 0\n1 0 0\n0 0 1\n0 1 2\n"
                                    "GEOM 3 1\n0 0 0\n1 0 0\n0 0 1\n2 1 0\n", 2},
        {"counts with a comment", "GROUPS 1\nGEOM 3 2 ; hull\n0 0 0\n1 0 0\n0 0 1\n0 1 2\n1 2 0\n", 2},
        {"a comment stuck to the count", "GROUPS 1\nGEOM 3 1;hull\n0 0 0\n1 0 0\n0 0 1\n0 1 2\n", 1},
        {"no group count line", "GEOM 3 1\n0 0 0\n1 0 0\n0 0 1\n0 1 2\n", 0},
        {"group count 0", "GROUPS 0\nGEOM 3 1\n0 0 0\n1 0 0\n0 0 1\n0 1 2\n", 0},
        {"negative group count", "GROUPS -1\nGEOM 3 1\n0 0 0\n1 0 0\n0 0 1\n0 1 2\n", 0},
        {"triangle count 0", "GROUPS 1\nGEOM 3 0\n0 0 0\n1 0 0\n0 0 1\n0 1 2\n", 0},
        {"negative triangle count", "GROUPS 1\nGEOM 3 -4\n0 0 0\n1 0 0\n0 0 1\n0 1 2\n", 0},
        {"a header before the group count is skipped",
         "GEOM 1 1\nGROUPS 1\nGEOM 3 1\n0 0 0\n1 0 0\n0 0 1\n0 1 2\n", 1},
        {"one group of two announced", "GROUPS 2\nGEOM 3 1\n0 0 0\n1 0 0\n0 0 1\n0 1 2\n", 1},
        {"ends inside the vertices", "GROUPS 1\nGEOM 3 1\n0 0 0\n1 0 0\n", 0},
        {"ends inside the triangles", "GROUPS 1\nGEOM 3 3\n0 0 0\n1 0 0\n0 0 1\n0 1 2\n1 2 0", 2},
        {"index past the vertices", "GROUPS 1\nGEOM 3 2\n0 0 0\n1 0 0\n0 0 1\n0 1 3\n0 1 2\n", 1},
        {"an index of the previous group", "GROUPS 2\nGEOM 4 1\n0 0 0\n1 0 0\n0 0 1\n1 1 1\n0 1 3\n"
                                           "GEOM 3 1\n0 0 0\n1 0 0\n0 0 1\n0 1 3\n", 1},
        {"a comment stuck to an index leaves its sign",
         "GROUPS 1\nGEOM 3 2\n0 0 0\n1 0 0\n0 0 1\n0 1 -2;\n0 1 2\n", 1},
        {"a byte 26 ends the file", "GROUPS 1\nGEOM 3 2\n0 0 0\n1 0 0\n0 0 1\n0 1 2\n\x1a" "1 2 0\n", 1},
        {"lines end with CR LF", "GROUPS 1\r\nGEOM 3 1\r\n0 0 0\r\n1 0 0\r\n0 0 1\r\n0 1 2\r\n", 1},
        {"an empty file", "", 0},
    };
    int n = 0;
    for (const textcase& c : cases) {
        // A fresh planet per case, each with one surface whose .cfg names the mesh of the same
        // name.
        std::string planet = "m" + std::to_string(n++);
        sim.write("meshes\\" + planet + ".msh", c.text);
        sim.write("dravost\\" + planet + "\\manifest.qvres", "s\r\n");
        sim.write("dravost\\" + planet + "\\s.cfg", "mesh = " + planet + "\r\n");
        int32_t before = patch_count(eng);
        loadplanet(planet, 1000);
        EXPECT_EQ(patch_count(eng) - before, c.patches) << c.what;
        // Each planet adds exactly one surface, so back() is the one just loaded.
        EXPECT_EQ(eng.tables.surfaces.back().last - eng.tables.surfaces.back().first + 1, c.patches) << c.what;
    }
}

TEST_F(Mesh, VerticesTakeTheirFirstThreeNumbersWhateverSurroundsThem) {
    // Each line has 1, 2, 3 as its first three numbers, with runs of blanks or tabs, exponents,
    // extra numbers or a ';' comment around them.
    const char* lines[] = {
        "1 2 3 0 1 0",
        "  1   2   3",
        "\t1\t2\t3\t; note",
        "1.0 2.0e+000 3 0 1",
        "1 2 3;",
        "1 2 3;v0.5",
        "10e-001 20.0e-001 0.3e1 7 7 7 7 7",
    };
    int n = 0;
    for (const char* line : lines) {
        std::string planet = "v" + std::to_string(n++);
        sim.write("meshes\\" + planet + ".msh",
                  "GROUPS 1\r\nGEOM 3 1\r\n" + std::string(line) + "\r\n0 0 0\r\n0 0 0\r\n0 1 2\r\n");
        sim.write("dravost\\" + planet + "\\manifest.qvres", "s\r\n");
        sim.write("dravost\\" + planet + "\\s.cfg", "!planet\r\nmesh = " + planet + "\r\n");
        int32_t before = patch_count(eng);
        loadplanet(planet, 1);  // planet mode, radius 1: corners as read, in frame order
        ASSERT_EQ(patch_count(eng), before + 1) << line;
        const vec3& v = eng.tables.patches[size_t(before)].p0;
        EXPECT_DOUBLE_EQ(v.x, 1) << line;
        EXPECT_DOUBLE_EQ(v.y, 3) << line;  // the third number
        EXPECT_DOUBLE_EQ(v.z, 2) << line;  // the vertical
    }
}

TEST_F(Mesh, AMissingMeshFileAddsNothing) {
    sim.write("dravost\\x\\manifest.qvres", "s\r\n");
    // Neither "nosuch" nor "nosuch " names a mesh file.
    sim.write("dravost\\x\\s.cfg", "mesh = nosuch\r\nmesh = nosuch \r\n");
    loadplanet("x", 1000);
    // The surface is still recorded, just with no patches.
    ASSERT_EQ(eng.tables.surfaces.size(), 1u);
    EXPECT_EQ(patch_count(eng), 0);
}

}  // namespace
