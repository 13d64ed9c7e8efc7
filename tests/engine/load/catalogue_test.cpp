// The surface catalogue: a planet is loaded once, by its first setfor; manifest lines
// are lower-cased and not trimmed; every placement key of a definition file acts when
// its line is read; planet mode; corner keys with no triangle open are ignored.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine_state.h"
#include "entries.h"
#include "simfolder.h"
#include "surface_expect.h"

using namespace dravost;

namespace {

// Each test gets its own simfolder and calls initqv before its body; the assertions below that
// count planets, surfaces and patches from zero depend on initqv leaving the tables empty.
class Catalogue : public ::testing::Test {
  protected:
    simfolder sim;
    void SetUp() override { initqv(); }
};

// Checks each axis on its own within tol, so a failure names the axis, and `what` tags the message
// so that a loop case can be told apart.
void expectcorner(const vec3& got, const vec3& want, double tol, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
    EXPECT_NEAR(got.z, want.z, tol) << what;
}

TEST_F(Catalogue, LoadsAPlanetOnceWithTheSurfacesItsManifestNames) {
    sim.copyfixture("surfaces");
    loadplanet("terra", 6371010);
    // "Pad" loads pad.cfg, "nosuch" names no file.
    ASSERT_EQ(eng.tables.surfaces.size(), 3u);
    // Worked count: the pad block gives two triangles (0 to 1), the plain triangle one (2), and
    // the two-group mesh two per group (3 to 6), so 2 + 1 + 4 = 7 patches, as checked just after.
    const int ranges[3][2] = {{0, 1}, {2, 2}, {3, 6}};  // pad block, triangle, two-group mesh
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(eng.tables.surfaces[size_t(i)].first, ranges[i][0]) << i;
        EXPECT_EQ(eng.tables.surfaces[size_t(i)].last, ranges[i][1]) << i;
        EXPECT_EQ(eng.tables.surfaces[size_t(i)].planet, 0) << i;
    }
    EXPECT_EQ(patch_count(eng), 7);

    loadplanet("terra", 1);  // known: nothing is read again, the radius stays
    EXPECT_EQ(eng.tables.surfaces.size(), 3u);
    EXPECT_EQ(patch_count(eng), 7);
    EXPECT_EQ(eng.tables.planets[0].radius, 6371010);

    // Patches go into one table shared by all planets, so rock's only surface, index 3, starts at
    // patch 7, just past terra's seven.
    loadplanet("rock", 500);
    EXPECT_EQ(eng.tables.planets.size(), 2u);
    EXPECT_EQ(surfacesof("rock"), std::vector<int>{3});
    EXPECT_EQ(eng.tables.surfaces[3].first, 7);
}

TEST_F(Catalogue, APlanetWithoutFolderIsNotLookedAtAgain) {
    // Ghost has no folder yet, but it still gets planet index 0.
    loadplanet("Ghost", 1000);
    ASSERT_EQ(find_planet(eng.tables, "Ghost"), 0);
    // These files are written only after Ghost is known, so the second loadplanet must not read
    // them: still one planet, no surface, no patch.
    sim.write("dravost\\Ghost\\manifest.qvres", "pad\r\n");
    sim.write("dravost\\Ghost\\pad.cfg", "!pstr(block)\r\n");
    loadplanet("Ghost", 1000);
    EXPECT_EQ(eng.tables.planets.size(), 1u);
    EXPECT_TRUE(eng.tables.surfaces.empty());
    EXPECT_EQ(patch_count(eng), 0);
}

struct manifestcase {
    const char* what;
    const char* manifest;
    int surfaces;
};

TEST_F(Catalogue, ManifestLinesAreLowerCasedNotTrimmedAndSkippedWhenMissing) {
    const manifestcase cases[] = {
        {"both spellings load the one file, twice", "Pad1\r\npad1\r\n", 2},
        {"upper case throughout, last line without end", "PAD1\r\nBLOCK", 2},
        {"a trailing blank names another file", "pad1 \r\n", 0},
        {"a leading blank too", " pad1\r\n", 0},
        {"an empty line names \".cfg\"", "\r\n\r\npad1\n", 1},
        {"an empty manifest", "", 0},
        {"only missing files", "nosuch\r\nother\r\n", 0},
        {"a byte 26 ends the manifest", "pad1\r\n\x1a" "block\r\n", 1},
    };
    int n = 0;
    for (const manifestcase& c : cases) {
        // Each case needs a fresh planet, because a planet is read only once. Both pad1.cfg and
        // block.cfg exist, so the surface count shows which manifest lines found a file. For
        // example, "pad1 " looks for "pad1 .cfg" and gives 0, and after byte 26 "block" is never
        // reached, so that case gives 1.
        std::string planet = "p" + std::to_string(n++);
        sim.write("dravost\\" + planet + "\\manifest.qvres", c.manifest);
        sim.write("dravost\\" + planet + "\\pad1.cfg", "!pstr(block)\r\n");
        sim.write("dravost\\" + planet + "\\block.cfg", "!pstr(block)\r\n");
        loadplanet(planet, 1000);
        // Duplicate lines count: "Pad1" and "pad1" both open pad1.cfg, which gives two surfaces.
        EXPECT_EQ(surfacesof(planet).size(), size_t(c.surfaces)) << c.what;
    }
}

struct keycase {
    const char* keys;
    // The placement the keys should leave when the triangle is made; psa and pea are checked apart
    // from it.
    placement pl;
    double psa, pea;
};

// One hand-made triangle after the keys of each case, placed as the keys say.
TEST_F(Catalogue, PlacementKeysActInFileOrder) {
    const double R = 6371010;
    placement def;
    // Copies def and lets the lambda change it, so each case lists only the fields its keys should
    // set.
    auto with = [](placement p, auto f) { f(p); return p; };
    // Key order matters: POS is x, altitude, y (10, 2, 5 gives xoff 10, palt 2, yoff 5), and SCALE
    // is x, vertical, y (2, 3, 4 gives sx 2, sz 3, sy 4). A later key replaces an earlier one, as
    // x-off = 9 does after POS. Unknown keys, mixed-case or blank-led spellings leave the
    // defaults.
    const keycase cases[] = {
        {"", def, 0, 0},
        {"POS = 10, 2, 5", with(def, [](placement& p) { p.xoff = 10; p.palt = 2; p.yoff = 5; }), 0, 0},
        {"x-off = 3\ny-off = -4\npalt = 7", with(def, [](placement& p) { p.xoff = 3; p.yoff = -4; p.palt = 7; }), 0, 0},
        {"POS = 1, 1, 1\nx-off = 9", with(def, [](placement& p) { p.xoff = 9; p.palt = 1; p.yoff = 1; }), 0, 0},
        {"base-lon = 123.4\nbase-lat = -56.7", with(def, [](placement& p) { p.lon = 123.4; p.lat = -56.7; }), 0, 0},
        {"base-lon = -179.9\nbase-lat = 89.5\nROT = 30", with(def, [](placement& p) { p.lon = -179.9; p.lat = 89.5; p.rot = 30; }), 0, 0},
        {"ROT = -135\nSCALE = 2, 3, 4", with(def, [](placement& p) { p.rot = -135; p.sx = 2; p.sz = 3; p.sy = 4; }), 0, 0},
        {"psa = -2.5\npea = 1e3", def, -2.5, 1000},
        {"unknown = 5\nbase-LON = 40\n Base-lat = 10", def, 0, 0},
        {"!planet\n!surface\nbase-lat = 12", with(def, [](placement& p) { p.lat = 12; }), 0, 0},
    };
    int n = 0;
    for (const keycase& c : cases) {
        // A fresh planet per case, for the same once-only loading.
        std::string planet = "k" + std::to_string(n++);
        sim.write("dravost\\" + planet + "\\manifest.qvres", "t\r\n");
        sim.write("dravost\\" + planet + "\\t.cfg",
                  std::string(c.keys) +
                      "\n!pstr\np0 = 1, 2, 3\np1 = -2, 0.5, 1\np2 = 0.25, -1, 2\n!pend\n"
                      "base-lat = 60\nROT = 10\npsa = 99\n");  // too late for the triangle
        int32_t before = patch_count(eng);
        loadplanet(planet, R);
        ASSERT_EQ(patch_count(eng), before + 1) << c.keys;
        // The new triangle is the one at the old patch count, since patches are appended.
        const patch_record& p = eng.tables.patches[size_t(before)];
        expectcorner(p.p0, placed(c.pl, R, 1, 2, 3), 1e-6, c.keys);
        expectcorner(p.p1, placed(c.pl, R, -2, 0.5, 1), 1e-6, c.keys);
        expectcorner(p.p2, placed(c.pl, R, 0.25, -1, 2), 1e-6, c.keys);
        // Exact equality: "1e3" must read as 1000, and the psa = 99 after !pend must not reach
        // this patch.
        EXPECT_EQ(p.psa, c.psa) << c.keys;
        EXPECT_EQ(p.pea, c.pea) << c.keys;
    }
}

TEST_F(Catalogue, BlockAndTriangleFixturesLandWhereTheirKeysPlaceThem) {
    sim.copyfixture("surfaces");
    const double R = 6371010;
    loadplanet("terra", R);
    placement pad;
    // The values pad.cfg's keys must produce for the corner checks below to hold.
    pad.lon = 10, pad.lat = 45, pad.xoff = 10, pad.palt = 2, pad.yoff = 5;
    pad.sx = 20, pad.sz = 3, pad.sy = 10;
    // The block's two triangles as (x, y) corners of the unit square centred on the origin. Each
    // is given a vertical of 1, which puts the top of the block one unit up before sz scales it.
    const double block[2][3][2] = {{{-0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}},
                                   {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}}};
    for (int t = 0; t < 2; ++t) {
        const patch_record& p = eng.tables.patches[size_t(t)];
        const vec3* c[3] = {&p.p0, &p.p1, &p.p2};
        for (int k = 0; k < 3; ++k)
            expectcorner(*c[k], placed(pad, R, block[t][k][0], block[t][k][1], 1), 1e-6,
                         "block patch " + std::to_string(t));
        // Both block triangles share the psa and pea read before !pstr(block).
        EXPECT_EQ(p.psa, -5);
        EXPECT_EQ(p.pea, 50);
    }
    // The pad's square: 20 m along x, 10 m along y, its top 3 m above palt.
    EXPECT_NEAR(vlen(vsub(eng.tables.patches[0].p0, eng.tables.patches[1].p1)), 20, 1e-6);
    // p0 and p1 of patch 0 differ only in y, by 1, so sy = 10 makes them 10 m apart.
    EXPECT_NEAR(vlen(vsub(eng.tables.patches[0].p0, eng.tables.patches[0].p1)), 10, 1e-6);
    // palt 2 plus the top 1 times sz 3 puts the corner 5 m above the radius.
    EXPECT_NEAR(vlen(eng.tables.patches[0].p0) - R, 5, 1e-3);

    placement tri;
    tri.lon = -30.5, tri.lat = -12.25, tri.rot = 90, tri.sx = 2, tri.sz = 1, tri.sy = 3;
    tri.xoff = 1, tri.yoff = -2, tri.palt = 4;
    const patch_record& t = eng.tables.patches[2];
    // (1, 0, 0) turns to (0, 1, 0); the x factor then meets a zero.
    expectcorner(t.p0, placed(tri, R, 1, 0, 0), 1e-6, "p0");
    // If p0 matches with sx 1 as well as with sx 2, the x factor was applied where (1, 0, 0) has
    // no x left.
    placement nox = tri;
    nox.sx = 1;
    expectcorner(t.p0, placed(nox, R, 1, 0, 0), 1e-6, "p0 whatever the x factor");
    expectcorner(t.p1, placed(tri, R, 0, 1, 0), 1e-6, "p1");
    expectcorner(t.p2, placed(tri, R, 0.5, 0.25, 1), 1e-6, "p2");
    EXPECT_EQ(t.psa, -1);
    EXPECT_EQ(t.pea, 1);

    // The mesh before "base-lat" lies on the equator.
    placement mesh;
    mesh.lon = 20;
    expectcorner(eng.tables.patches[3].p0, placed(mesh, R, -1, -2, 0.5), 1e-6, "mesh");
}

TEST_F(Catalogue, PlanetModeOverwritesThePlacementForTheRestOfTheFile) {
    sim.copyfixture("surfaces");
    const double R = 500;
    loadplanet("rock", R);
    ASSERT_EQ(patch_count(eng), 7);
    const patch_record& p = eng.tables.patches[0];
    // In planet mode a corner given in radii comes out times R: (1, 0, 0) gives (500, 0, 0).
    EXPECT_DOUBLE_EQ(p.p0.x, R);
    EXPECT_EQ(p.p0.y, 0);
    EXPECT_EQ(p.p0.z, 0);
    // A tight 1e-12 tolerance, because planet mode only scales by R, with no turn or offset to
    // round.
    expectcorner(p.p1, mkvec(0.8 * R, 0.6 * R, 0), 1e-12, "p1");
    expectcorner(p.p2, mkvec(0.8 * R, 0, 0.6 * R), 1e-12, "p2");
    // Planet mode sets psa to -R and pea to R on all seven patches, including those made after
    // "!surface".
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(eng.tables.patches[size_t(i)].psa, -R) << i;
        EXPECT_EQ(eng.tables.patches[size_t(i)].pea, R) << i;
    }
    // After "!surface" the block is placed with the values planet mode left: all
    // three factors R and nothing else.
    placement left;
    left.sx = left.sy = left.sz = R;
    expectcorner(eng.tables.patches[5].p0, placed(left, R, -0.5, -0.5, 1), 1e-9, "block");
    // The same point written out: with lon = lat = 0 the vertical runs along x, so R + R·1 = 2R.
    // The frame's x goes to y (-0.5R) and its y goes to z (0.5R).
    expectcorner(eng.tables.patches[5].p0, mkvec(2 * R, -0.5 * R, 0.5 * R), 1e-9, "block");
}

struct opencase {
    const char* what;
    const char* keys;
    int patches;
    vec3 first;  // first corner of the first patch, surface frame, unplaced
};

// Corner keys and "!pend" with no triangle open do nothing; "mesh" and
// "!pstr(block)" take the open slot for their own patches.
TEST_F(Catalogue, CornerKeysWithNoTriangleOpenAreIgnored) {
    sim.copyfixture("surfaces");
    const opencase cases[] = {
        {"before any !pstr", "p0 = 5, 5, 5\np1 = 1, 1, 1\n!pend\n", 0, {}},
        {"after !pend", "!pstr\np0 = 1, 2, 3\n!pend\n!pend\np0 = 9, 9, 9\n!pend\n", 1, mkvec(1, 2, 3)},
        {"a second !pstr changes nothing",
         "!pstr\np0 = 1, 2, 3\n!pstr\np1 = 0, 1, 0\n!pend\n", 1, mkvec(1, 2, 3)},
        {"a block took the slot", "!pstr\np0 = 9, 9, 9\n!pstr(block)\np1 = 9, 9, 9\n!pend\n", 2,
         mkvec(-0.5, -0.5, 1)},
        {"a mesh took the slot", "!pstr\np0 = 9, 9, 9\nmesh = twogroup\np1 = 9, 9, 9\n!pend\n", 4,
         mkvec(-1, -2, 0.5)},
        {"a missing mesh closes it as well", "!pstr\np0 = 9, 9, 9\nmesh = nosuch\n!pend\n", 0, {}},
    };
    const double R = 1000;
    int n = 0;
    for (const opencase& c : cases) {
        std::string planet = "o" + std::to_string(n++);
        // Two manifest lines, so each planet always gets two surfaces, even when they are empty.
        sim.write("dravost\\" + planet + "\\manifest.qvres", "s\r\nnext\r\n");
        sim.write("dravost\\" + planet + "\\s.cfg", c.keys);
        // A triangle left open at the end of a file is not finished by the next one.
        sim.write("dravost\\" + planet + "\\next.cfg", "p0 = 1, 1, 1\n!pend\n");
        int32_t before = patch_count(eng);
        loadplanet(planet, R);
        ASSERT_EQ(patch_count(eng) - before, c.patches) << c.what;
        std::vector<int> s = surfacesof(planet);
        ASSERT_EQ(s.size(), 2u);
        // A surface's patch count is last - first + 1.
        EXPECT_EQ(eng.tables.surfaces[size_t(s[0])].last - eng.tables.surfaces[size_t(s[0])].first + 1, c.patches)
            << c.what;
        // next.cfg's p0 and !pend find no open triangle, so its surface is empty, which is written
        // as last = first - 1.
        EXPECT_EQ(eng.tables.surfaces[size_t(s[1])].last, eng.tables.surfaces[size_t(s[1])].first - 1) << c.what;
        if (c.patches > 0)
            expectcorner(eng.tables.patches[size_t(before)].p0, placed(placement{}, R, c.first.x, c.first.y, c.first.z),
                         1e-9, c.what);
    }
}

}  // namespace
