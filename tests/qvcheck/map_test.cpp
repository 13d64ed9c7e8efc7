// The elevation map: which pixels lie over a surface (also one at height 0), the
// region chosen for a row of small surfaces, the legend's ticks, and the PNG file
// decoded again.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "elevation_grid.h"
#include "map_picture.h"
#include "planet_check.h"
#include "run.h"
#include "simfolder.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>

using namespace qvcheck;

namespace fs = std::filesystem;

namespace {

void copy_examples(const simfolder& sim) {
    fs::copy(fs::path(QV_EXAMPLES), sim.root, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

TEST(LegendTicks, AreRoundValuesInsideTheRange) {
    const struct {
        double least, greatest;
        std::vector<double> ticks;
    } cases[] = {
        {2, 30, {10, 20, 30}},
        {2.31, 9.71, {4, 6, 8}},
        {-4.2, 0.3, {-4, -2, 0}},
        {5, 5, {5}},
    };
    for (const auto& c : cases) {
        const std::vector<double> got = legend_ticks(c.least, c.greatest);
        ASSERT_EQ(got.size(), c.ticks.size()) << c.least << ".." << c.greatest;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.ticks[i], 1e-9);
    }
    EXPECT_EQ(tick_text(3.0001, 0.01), "3");
    EXPECT_EQ(tick_text(2.5, 0.5), "2.5");
}

TEST(MapRegion, ShowsARowOfSmallSurfacesWithRoomAcross) {
    simfolder sim;
    copy_examples(sim);
    const checked_planet moon = check_planet("Moon", 1737400);
    map_region r;
    ASSERT_TRUE(surfaces_region(moon.loaded, r));
    // Every surface inside, with a margin; no side shorter than a quarter of the other.
    for (const dravost::surface_info& s : moon.loaded.surfaces) {
        EXPECT_LT(r.lat_min, s.minlat * 57.29577951308232);
        EXPECT_GT(r.lat_max, s.maxlat * 57.29577951308232);
        EXPECT_LT(r.lon_min, s.minlon * 57.29577951308232);
        EXPECT_GT(r.lon_max, s.maxlon * 57.29577951308232);
    }
    const int h = height_for(r, 1024);
    EXPECT_GE(h, 1024 / 4);
    EXPECT_LE(h, 1024);
}

TEST(ElevationGrid, MarksPixelsOverASurfaceAtHeightZero) {
    // A flat 40 m square on the sphere: the query answers 0 over it, as it does
    // beside it; its hit tells them apart.
    simfolder sim;
    sim.write("dravost\\Moon\\manifest.qvres", "flat\r\n");
    sim.write("dravost\\Moon\\flat.cfg", "psa = -10\r\npea = 500\r\nSCALE = 40, 0, 40\r\n!pstr(block)\r\n");
    const checked_planet moon = check_planet("Moon", 1737400);
    const double half = 40.0 / 1737400 * 57.29577951308232;  // the square's width in degrees
    const map_region region{-half, half, -half, half};       // the square fills the middle half
    const elevation_grid g = sample_elevations(moon.loaded, region, 40, 40);
    auto cell = [&](int x, int y) { return static_cast<size_t>(y * 40 + x); };
    EXPECT_EQ(g.heights[cell(20, 20)], 0);
    EXPECT_EQ(g.covered[cell(20, 20)], 1);
    EXPECT_EQ(g.outline[cell(20, 20)], 0);
    EXPECT_EQ(g.covered[cell(2, 20)], 0);
    EXPECT_EQ(g.covered[cell(20, 37)], 0);
    EXPECT_EQ(g.outline[cell(10, 20)] + g.outline[cell(11, 20)] + g.outline[cell(9, 20)], 1);  // its west rim
}

TEST(MapFile, DecodesToTheSurfacesInTheirHeightColours) {
    simfolder sim;
    copy_examples(sim);
    std::ostringstream out, err;
    // A picture of 1100 x 316 pixels, the legend's 116 rows included: 0.00002 degrees
    // a pixel across, the pad's centre at x 50, the block's at 550, the deck's at
    // 1050, all on the middle row of the map, y 100.
    ASSERT_EQ(run_qvcheck({"--map", "moon.png", "--size", "1100x316", "--region", "-0.001,-0.001,0.001,0.021", "Moon"},
                          out, err),
              0)
        << err.str();
    int w = 0, h = 0, channels = 0;
    const std::string file = (sim.root / "moon.png").string();
    stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 1100);
    EXPECT_EQ(h, 316);
    EXPECT_EQ(legend_rows(1100), 116);
    auto expect_colour = [&](int x, int y, const uint8_t rgb[3], const char* what) {
        const stbi_uc* p = pixels + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        EXPECT_EQ(p[0], rgb[0]) << what;
        EXPECT_EQ(p[1], rgb[1]) << what;
        EXPECT_EQ(p[2], rgb[2]) << what;
        EXPECT_EQ(p[3], 255) << what;
    };
    uint8_t pad[3], block[3], deck[3];
    height_colour(3, 2, 30, pad);
    height_colour(2, 2, 30, block);
    height_colour(30, 2, 30, deck);
    expect_colour(50, 100, pad, "pad");
    expect_colour(550, 100, block, "block");
    expect_colour(1050, 100, deck, "deck");
    expect_colour(300, 100, no_surface_grey, "between the pad and the block");
    stbi_image_free(pixels);

    // A height that leaves no row for the map above its legend.
    std::ostringstream out2, err2;
    EXPECT_EQ(run_qvcheck({"--map", "small.png", "--size", "1100x116", "Moon"}, out2, err2), 2);
    EXPECT_NE(err2.str().find("--size 1100x116 leaves no room for the map above its legend (116 rows)"), std::string::npos)
        << err2.str();
}

}  // namespace

// A class's map, seen from above in the vessel's frame: the fixture's deck (x -5 to
// 5 m, z -10 to 10 m, 2 m up) and, right and forward on it, a mast's top (x 2 to 4 m,
// z 4 to 8 m, 6 m up). The region is x -6 to 6 m and z -11 to 11 m (a margin of a
// tenth of the longer side), so at 120 pixels across a pixel is 0.1 m and the map
// is 220 rows high: x = (px + 0.5) / 10 - 6, z = 11 - (py + 0.5) / 10.
TEST(ClassMap, ShowsXRightAndZForwardUpThePicture) {
    simfolder sim;
    sim.copyfixture("vessels");
    std::ostringstream out, err;
    ASSERT_EQ(run_qvcheck({"--map", "carrier.png", "--size", "120", "--class", "Carrier", "Vessels"}, out, err), 0)
        << out.str() << err.str();
    int w = 0, h = 0, channels = 0;
    const std::string file = (sim.root / "carrier.png").string();
    stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 120);
    EXPECT_EQ(h, 220 + legend_rows(120));
    uint8_t deck[3], mast[3];
    height_colour(2, 2, 6, deck);
    height_colour(6, 2, 6, mast);
    const struct {
        const char* what;
        int x, y;
        const uint8_t* rgb;
    } places[] = {
        {"the deck's middle", 60, 110, deck},
        {"the mast, right and forward", 90, 50, mast},
        {"the deck, left and forward", 30, 50, deck},
        {"the deck, right and behind", 90, 170, deck},
        {"beside the deck on the right", 115, 110, no_surface_grey},
        {"ahead of the deck", 60, 5, no_surface_grey},
    };
    for (const auto& p : places) {
        const stbi_uc* px = pixels + (static_cast<size_t>(p.y) * static_cast<size_t>(w) + static_cast<size_t>(p.x)) * 4;
        EXPECT_EQ(px[0], p.rgb[0]) << p.what;
        EXPECT_EQ(px[1], p.rgb[1]) << p.what;
        EXPECT_EQ(px[2], p.rgb[2]) << p.what;
    }
    stbi_image_free(pixels);
}
