// The cache of a planet's built tables: a planet read from its cache holds the very
// tables a fresh build makes, wherever in the tables it lands, and answers every
// query bit for bit alike; any change to what the key covers, and any damage to the
// file, means a fresh build (and a new cache); a folder that cannot be written
// means no cache and no failure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cache/cache_file.h"
#include "cache/cached_tables.h"
#include "cache/table_cache.h"
#include "dravost/planet_surfaces.h"
#include "engine_state.h"
#include "entries.h"
#include "query/elevation.h"
#include "read_only_folder.h"
#include "simfolder.h"

using namespace dravost;
namespace fs = std::filesystem;

namespace {

constexpr double radius = 1e6;
constexpr double pi = 3.14159265358979323846;
constexpr double base_lat_deg = 10, base_lon_deg = 20;
const char* const cache_file = "dravost/Cachet/surfaces.qvcache";

// A terrain of 2 n^2 triangles, one metre apart, gently rolling.
std::string terrain_mesh(int n) {
    std::ostringstream m;
    m << "MSHX1\nGROUPS 1\nGEOM " << (n + 1) * (n + 1) << " " << 2 * n * n << "\n";
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            m << i - n / 2.0 << " " << 5 + std::sin(i * 0.7) * std::cos(j * 0.5) << " " << j - n / 2.0 << " 0 1 0\n";
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
            m << a << " " << c << " " << d << "\n" << a << " " << d << " " << b << "\n";
        }
    return m.str();
}

// Triangles piled on each other (cells past their first ten entries) and a few huge
// ones (the lists every query of the surface looks at).
std::string soup_mesh() {
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> u(-1, 1);
    std::ostringstream m;
    m.precision(9);
    const int small = 300, huge = 4;
    m << "MSHX1\nGROUPS 1\nGEOM " << 3 * (small + huge) << " " << small + huge << "\n";
    for (int k = 0; k < small + huge; ++k) {
        const double size = k < small ? 2 : 80, cx = 6 * u(rng), cz = 6 * u(rng), cy = 8 + 3 * u(rng);
        for (int v = 0; v < 3; ++v) m << cx + size * u(rng) << " " << cy + 0.3 * u(rng) << " " << cz + size * u(rng) << "\n";
    }
    for (int k = 0; k < small + huge; ++k) m << 3 * k << " " << 3 * k + 1 << " " << 3 * k + 2 << "\n";
    return m.str();
}

// Planet "Cachet": a terrain that also names a mesh not there yet, a soup, a pad on
// the mean sphere, and a manifest line naming no file; planet "Other": one pad.
void write_world(const simfolder& sim) {
    sim.write("meshes\\terrain.msh", terrain_mesh(16));
    sim.write("meshes\\soup.msh", soup_mesh());
    sim.write("dravost\\Cachet\\manifest.qvres", "terrain\nsoup\npad\nnosuch\n");
    sim.write("dravost\\Cachet\\terrain.cfg",
              "base-lat = 10\nbase-lon = 20\npsa = -1000\npea = 100000\nmesh = terrain\nmesh = later\n");
    sim.write("dravost\\Cachet\\soup.cfg", "base-lat = 10\nbase-lon = 20\npsa = -1000\npea = 100000\nmesh = soup\n");
    sim.write("dravost\\Cachet\\pad.cfg",
              "!sphere\nbase-lat = 10\nbase-lon = 20\nSCALE = 30, 1, 30\npsa = -1000\npea = 100000\n!pstr(block)\n");
    sim.write("dravost\\Other\\manifest.qvres", "pad\n");
    // Its window is Cachet's first: a planet loaded after it shares that window.
    sim.write("dravost\\Other\\pad.cfg",
              "base-lat = 10\nbase-lon = 20\nSCALE = 40, 2, 40\npsa = -1000\npea = 100000\n!pstr(block)\n");
}

std::unique_ptr<engine_state> fresh(const std::vector<std::string>& planets, double r = radius) {
    auto e = std::make_unique<engine_state>();
    for (const std::string& p : planets) add_planet(*e, p, r);
    return e;
}

// Loads the planets in order through the simulator's path; answers how the last came.
table_source cached(engine_state& e, const std::vector<std::string>& planets, double r = radius) {
    table_source s = table_source::built_not_cached;
    for (const std::string& p : planets) add_planet_cached(e, p, r, &s);
    return s;
}

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

template <class V> bool same_bytes(const V& a, const V& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0);
}

template <class T> bool same_run(const T* a, const T* b, size_t n) { return n == 0 || std::memcmp(a, b, n * sizeof(T)) == 0; }

bool same_patches(const patch_table& a, const patch_table& b) {
    return a.size() == b.size() && a.corner_count() == b.corner_count() && a.window_count() == b.window_count() &&
           same_run(a.triangles(), b.triangles(), a.size()) && same_run(a.corners(), b.corners(), a.corner_count()) &&
           same_run(a.windows(), b.windows(), a.window_count());
}

// The lists every query of a surface looks at: patch and box (not the padding).
bool same_everywhere(const surface_grid& a, const surface_grid& b) {
    if (a.everywhere.size() != b.everywhere.size()) return false;
    for (size_t k = 0; k < a.everywhere.size(); ++k)
        if (a.everywhere[k].patch != b.everywhere[k].patch ||
            std::memcmp(&a.everywhere[k].box, &b.everywhere[k].box, sizeof(patch_box)) != 0)
            return false;
    return true;
}

void expect_same_tables(const surface_tables& got, const surface_tables& want) {
    ASSERT_EQ(got.planets.size(), want.planets.size());
    for (size_t i = 0; i < want.planets.size(); ++i)
        EXPECT_EQ(got.planets[i].sphere_surfaces, want.planets[i].sphere_surfaces) << "planet " << i;
    ASSERT_EQ(got.surfaces.size(), want.surfaces.size());
    for (size_t i = 0; i < want.surfaces.size(); ++i) {
        const surface_record &a = got.surfaces[i], &b = want.surfaces[i];
        EXPECT_TRUE(same_bits(a.minlat, b.minlat) && same_bits(a.maxlat, b.maxlat) && same_bits(a.minlon, b.minlon) &&
                    same_bits(a.maxlon, b.maxlon) && same_bits(a.minalt, b.minalt) && same_bits(a.maxalt, b.maxalt))
            << "surface " << i;
        EXPECT_EQ(a.first, b.first) << i;
        EXPECT_EQ(a.last, b.last) << i;
        EXPECT_EQ(a.planet, b.planet) << i;
        EXPECT_EQ(a.on_sphere, b.on_sphere) << i;
    }
    EXPECT_TRUE(same_patches(got.patches, want.patches)) << "the patch tables differ";
    ASSERT_EQ(got.grids.size(), want.grids.size());
    for (size_t i = 0; i < want.grids.size(); ++i) {
        const surface_grid &a = got.grids[i], &b = want.grids[i];
        EXPECT_TRUE(a.first == b.first && a.last == b.last && a.rows == b.rows && a.cols == b.cols &&
                    same_bits(a.lat0, b.lat0) && same_bits(a.lon0, b.lon0) && same_bits(a.lat_cells, b.lat_cells) &&
                    same_bits(a.lon_cells, b.lon_cells) && same_bits(a.alt_low, b.alt_low) &&
                    same_bits(a.alt_high, b.alt_high) && a.window == b.window)
            << "grid " << i;
        EXPECT_TRUE(same_bytes(a.cell_start, b.cell_start) && same_bytes(a.entries, b.entries) && same_everywhere(a, b))
            << "grid " << i;
        // Row starts are not stored: the read works them out as the build does.
        EXPECT_TRUE(same_bytes(a.row_start, b.row_start)) << "grid " << i;
    }
}

// The planet's answers at places all over its surfaces, both modes, four altitudes.
void expect_same_answers(const engine_state& got, const engine_state& want, int32_t planet) {
    const double lat0 = base_lat_deg * pi / 180, lon0 = base_lon_deg * pi / 180, span = 4e-5;
    int hits = 0;
    for (int i = 0; i <= 40; ++i)
        for (int j = 0; j <= 40; ++j)
            for (double alt : {-50.0, 5.5, 9.0, 500.0})
                for (query_mode mode : {query_mode::within_window, query_mode::all_altitudes}) {
                    const double lat = lat0 + span * (i / 20.0 - 1), lon = lon0 + span * (j / 20.0 - 1);
                    const elevation_result a = elevation(got.tables, got.settings, planet, mode, alt, lat, lon);
                    const elevation_result b = elevation(want.tables, want.settings, planet, mode, alt, lat, lon);
                    hits += b.hit;
                    ASSERT_TRUE(a.hit == b.hit && a.surface == b.surface && a.patch == b.patch && a.tests == b.tests &&
                                same_bits(a.height, b.height))
                        << "at " << i << "," << j << " alt " << alt;
                }
    EXPECT_GT(hits, 500);  // the places do lie on the surfaces
}

class TableCache : public ::testing::Test {
  protected:
    simfolder sim;
    void SetUp() override { write_world(sim); }

    // Expects the simulator's load of Cachet (after `before`) to come as said, with
    // the tables and answers of a fresh build.
    void expect_load(table_source want, const std::vector<std::string>& before = {}, double r = radius) {
        std::vector<std::string> planets = before;
        planets.push_back("Cachet");
        auto got = std::make_unique<engine_state>();
        EXPECT_EQ(cached(*got, planets, r), want);
        const auto built = fresh(planets, r);
        expect_same_tables(got->tables, built->tables);
        expect_same_answers(*got, *built, static_cast<int32_t>(before.size()));
    }
};

TEST_F(TableCache, FromTheCacheTheTablesAndAnswersAreThoseOfAFreshBuild) {
    expect_load(table_source::built_and_cached);
    ASSERT_TRUE(fs::is_regular_file(cache_file));
    EXPECT_FALSE(fs::exists(std::string(cache_file) + ".tmp"));
    expect_load(table_source::cache);
    // Behind another planet's patches (the indices moved), and back in front.
    expect_load(table_source::cache, {"Other"});
    fs::remove(cache_file);
    expect_load(table_source::built_and_cached, {"Other"});
    expect_load(table_source::cache);
    expect_load(table_source::cache, {"Other"});
}

TEST_F(TableCache, SetforLoadsThroughTheCacheAndTheToolsBuildAfresh) {
    initqv();
    setfortyp s{};
    std::strcpy(s.pname, "Cachet");
    std::strcpy(s.cname, "X");
    s.pradius = radius;
    s.cogelev = 2;
    s.vsize = 10;
    setfor(&s);
    EXPECT_TRUE(fs::is_regular_file(cache_file));
    const auto built = fresh({"Cachet"});
    expect_same_tables(eng.tables, built->tables);
    fs::remove(cache_file);
    // The tools' load tells the loader's problems, so it builds and writes nothing.
    const planet_surfaces tools = load_planet("Cachet", radius, "dravost\\quarvel.cfg");
    EXPECT_FALSE(tools.problems.empty());
    EXPECT_FALSE(fs::exists(cache_file));
}

// Each change to what the cache was built from makes a fresh build, which writes a
// new cache that the next load takes.
TEST_F(TableCache, EachChangeToTheKeyRebuilds) {
    struct change_case {
        const char* what;
        void (*change)(const simfolder&);
        double radius;
    };
    const change_case cases[] = {
        // Edits that keep the file's size: only the content tells.
        {"a definition file edited", [](const simfolder&) {
             std::string t = slurp("dravost/Cachet/soup.cfg");
             t[t.find("20")] = '3';
             std::ofstream("dravost/Cachet/soup.cfg", std::ios::binary) << t;
         }, radius},
        {"a mesh edited", [](const simfolder&) {
             std::string t = slurp("meshes/terrain.msh");
             const size_t at = t.find(" 5.");
             t[at + 1] = '6';
             std::ofstream("meshes/terrain.msh", std::ios::binary) << t;
         }, radius},
        {"a mesh that was missing appears", [](const simfolder& s) { s.write("meshes\\later.msh", terrain_mesh(2)); },
         radius},
        {"a listed definition that was missing appears",
         [](const simfolder& s) { s.write("dravost\\Cachet\\nosuch.cfg", "!pstr(block)\n"); }, radius},
        {"the manifest edited",
         [](const simfolder& s) { s.write("dravost\\Cachet\\manifest.qvres", "soup\nterrain\npad\nnosuch\n"); }, radius},
        {"a mesh removed", [](const simfolder&) { fs::remove("meshes/soup.msh"); }, radius},
        {"the radius", [](const simfolder&) {}, radius * 1.5},
        {"the layout version", [](const simfolder&) {
             std::string t = slurp(cache_file);
             cache_header h;
             std::memcpy(&h, t.data(), sizeof h);
             ++h.version;
             std::memcpy(&t[0], &h, sizeof h);
             std::ofstream(cache_file, std::ios::binary) << t;
         }, radius},
        // Written by another engine: its sources id differs (the key's hash made to fit).
        {"the engine", [](const simfolder&) {
             std::string t = slurp(cache_file);
             cache_header h;
             std::memcpy(&h, t.data(), sizeof h);
             uint64_t other = engine_sources_id ^ 1;
             std::memcpy(&t[sizeof h + key_sources_id_at], &other, sizeof other);
             h.key_hash = hash_bytes(t.data() + sizeof h, static_cast<size_t>(h.key_bytes));
             std::memcpy(&t[0], &h, sizeof h);
             std::ofstream(cache_file, std::ios::binary) << t;
         }, radius},
    };
    double r = radius;
    auto first = std::make_unique<engine_state>();
    ASSERT_EQ(cached(*first, {"Cachet"}, r), table_source::built_and_cached);
    for (const change_case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(sim);
        r = c.radius;
        expect_load(table_source::built_and_cached, {}, r);
        expect_load(table_source::cache, {}, r);
    }
}

// The cache file with a part cut off, a bit flipped or a byte added: built afresh
// and answered right, and the cache written anew.
TEST_F(TableCache, ADamagedCacheRebuilds) {
    auto first = std::make_unique<engine_state>();
    ASSERT_EQ(cached(*first, {"Cachet"}), table_source::built_and_cached);
    const std::string good = slurp(cache_file);
    cache_header h;
    std::memcpy(&h, good.data(), sizeof h);
    const size_t key_end = sizeof h + static_cast<size_t>(h.key_bytes), n = good.size();
    ASSERT_EQ(n, key_end + h.payload_bytes + 8);  // the payload's hash ends the file
    std::vector<std::pair<std::string, std::string>> damaged;
    for (size_t keep : {size_t(0), sizeof h - 1, sizeof h + 10, key_end + 5, key_end + (n - key_end) / 2, n - 1})
        damaged.emplace_back("cut to " + std::to_string(keep) + " bytes", good.substr(0, keep));
    for (size_t at : {size_t(3), size_t(20), sizeof h + 7, key_end - 1, key_end + 3, key_end + (n - key_end) / 3, n - 1}) {
        std::string d = good;
        d[at] = static_cast<char>(d[at] ^ 0x10);
        damaged.emplace_back("bit flipped at " + std::to_string(at), d);
    }
    damaged.emplace_back("a byte added", good + "x");
    // A payload whose hash is made to fit but whose first surface does not start at
    // the planet's first patch: caught by the checks of the indices themselves.
    {
        std::string d = good;
        const size_t first_field = key_end + 8 + 8 + offsetof(surface_record, first);  // planet counts, surface count
        int32_t range_start = 0;
        std::memcpy(&range_start, &d[first_field], 4);
        ASSERT_EQ(range_start, 0);
        range_start = 1;
        std::memcpy(&d[first_field], &range_start, 4);
        const uint64_t fitted = hash_bytes(d.data() + key_end, n - 8 - key_end);
        std::memcpy(&d[n - 8], &fitted, 8);
        damaged.emplace_back("a surface's range moved, hash made to fit", d);
    }
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.first);
        std::ofstream(cache_file, std::ios::binary | std::ios::trunc) << d.second;
        expect_load(table_source::built_and_cached);
        EXPECT_TRUE(slurp(cache_file) == good) << "the cache is not written anew";
    }
}

TEST_F(TableCache, AReadOnlyFolderLoadsWithoutCache) {
#ifndef _WIN32  // a Windows folder cannot refuse new files; its files can
    {
        read_only_folder lock("dravost/Cachet");
        if (!lock.made) GTEST_SKIP() << "this machine cannot make a folder read-only";
        expect_load(table_source::built_not_cached);
        EXPECT_FALSE(fs::exists(cache_file));
        EXPECT_FALSE(fs::exists(std::string(cache_file) + ".tmp"));
    }
#endif
    // A stale cache in a folder that cannot be written: built afresh, the old file kept.
    expect_load(table_source::built_and_cached);
    sim.write("dravost\\Cachet\\pad.cfg", "!pstr(block)\n");
    const std::string stale = slurp(cache_file);
    read_only_folder lock("dravost/Cachet");
    if (!lock.made) GTEST_SKIP() << "this machine cannot make a folder read-only";
    expect_load(table_source::built_not_cached);
    EXPECT_TRUE(slurp(cache_file) == stale) << "the old cache is not kept";
    EXPECT_FALSE(fs::exists(std::string(cache_file) + ".tmp"));
}

}  // namespace
