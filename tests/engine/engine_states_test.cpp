// Engine states side by side: everything the entries do works on the state it is
// given, so two engines loaded from one simulator folder keep their own planets,
// settings, classes and registrations; and the tools' load_planet is the engine's
// own loading of a planet, in a state of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "contact/vessels.h"
#include "dravost/engine_contract.h"
#include "dravost/query.h"
#include "engine_state.h"
#include "load/catalogue.h"
#include "query/elevation.h"
#include "simfolder.h"

using namespace dravost;

namespace {

setfortyp described(const char* planet, double radius) {
    setfortyp s{};
    std::strcpy(s.pname, planet);
    std::strcpy(s.cname, "Lander");
    s.cogelev = 2;
    s.vsize = 10;
    s.pradius = radius;
    return s;
}

// A vessel of class Lander at the origin of its planet, 4 m up, the planet centre below.
maincalltyp at_origin(const char* planet, double radius) {
    maincalltyp m{};
    std::strcpy(m.pname, planet);
    std::strcpy(m.cname, "Lander");
    m.vhandle = 7;
    m.alt = 4;
    m.pcentre = v3typ{0, -radius, 0};
    return m;
}

}  // namespace

TEST(EngineStates, TwoEnginesKeepTheirOwnTablesAndSettings) {
    simfolder sim;
    // A 3 m pad on Vesta and a 7.25 m one on Ceres, both at latitude and longitude 0.
    sim.write("dravost\\Vesta\\manifest.qvres", "pad\r\n");
    sim.write("dravost\\Vesta\\pad.cfg", "psa = -10\r\npea = 500\r\nSCALE = 40, 3, 40\r\n!pstr(block)\r\n");
    sim.write("dravost\\Ceres\\manifest.qvres", "pad\r\n");
    sim.write("dravost\\Ceres\\pad.cfg", "psa = -10\r\npea = 500\r\nSCALE = 40, 7.25, 40\r\n!pstr(block)\r\n");

    engine_state fine, coarse;
    init_engine(fine);
    init_engine(coarse);
    coarse.settings.acceps = 1;  // this engine rounds to whole metres
    describe_vessel(fine, described("Vesta", 1e6));
    describe_vessel(coarse, described("Ceres", 2e6));

    // Each knows its own planet only, and answers with its own accuracy step.
    ASSERT_EQ(find_planet(fine.tables, "Vesta"), 0);
    EXPECT_EQ(find_planet(fine.tables, "Ceres"), -1);
    ASSERT_EQ(find_planet(coarse.tables, "Ceres"), 0);
    EXPECT_EQ(find_planet(coarse.tables, "Vesta"), -1);
    EXPECT_DOUBLE_EQ(elevation(fine.tables, fine.settings, 0, query_mode::all_altitudes, 0, 0, 0).height, 3);
    EXPECT_DOUBLE_EQ(elevation(coarse.tables, coarse.settings, 0, query_mode::all_altitudes, 0, 0, 0).height, 7);

    // A contact step in one engine stores its points there and nowhere else.
    const std::vector<class_cache_entry> coarse_cache = coarse.vessels.class_cache;
    const maincalltyp lander = at_origin("Vesta", 1e6);
    step_vessel(fine, &lander);
    EXPECT_EQ(fine.maincall_result.status, contact_status::new_points);
    EXPECT_DOUBLE_EQ(fine.maincall_result.restalt, 5);
    EXPECT_EQ(coarse.maincall_result.status, contact_status::unknown);
    ASSERT_EQ(coarse.vessels.class_cache.size(), coarse_cache.size());
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(vequal(coarse.vessels.class_cache[0].lasttd[k], coarse_cache[0].lasttd[k]));

    // A registration in one engine is unknown to the other.
    register_vessel(coarse.vessels, coarse.settings.acceps, 7);
    EXPECT_EQ(find_vessel(coarse.vessels, 7), 0);
    EXPECT_EQ(find_vessel(fine.vessels, 7), -1);
}

TEST(PublicLoad, IsTheEnginesOwnLoadOfThePlanet) {
    simfolder sim;
    sim.copyfixture("qvcheck");  // good and broken surfaces, every problem the loader tells
    sim.write("dravost\\coarse.cfg", "acceps = 5\r\n");

    std::vector<load_problem> told;
    engine_state engine;
    init_engine(engine);
    add_planet(engine, "Moon", 1737400,
               load_sink{[](void* c, const load_problem& p) { static_cast<std::vector<load_problem>*>(c)->push_back(p); },
                         &told});
    const planet_surfaces loaded = load_planet("Moon", 1737400);

    EXPECT_EQ(loaded.planet, "Moon");
    EXPECT_EQ(loaded.radius, 1737400);
    const std::vector<std::string> files = listed_surface_files("Moon");
    ASSERT_EQ(loaded.surfaces.size(), engine.tables.surfaces.size());
    ASSERT_EQ(loaded.surfaces.size(), files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        const surface_info& got = loaded.surfaces[i];
        const surface_record& want = engine.tables.surfaces[i];
        EXPECT_EQ(got.file, files[i]);
        EXPECT_EQ(got.first_patch, want.first);
        EXPECT_EQ(got.last_patch, want.last);
        EXPECT_EQ(got.minlat, want.minlat);
        EXPECT_EQ(got.maxlon, want.maxlon);
        EXPECT_EQ(got.maxalt, want.maxalt);
    }
    ASSERT_EQ(patch_count(loaded), patch_count(engine));
    ASSERT_GT(patch_count(loaded), 0);
    for (int32_t i = 0; i < patch_count(loaded); ++i) {
        const patch_info got = patch_at(loaded, i);
        const patch_record& want = engine.tables.patches[static_cast<size_t>(i)];
        EXPECT_TRUE(vequal(got.p0, want.p0) && vequal(got.p1, want.p1) && vequal(got.p2, want.p2)) << i;
        EXPECT_EQ(got.psa, want.psa) << i;
        EXPECT_EQ(got.pea, want.pea) << i;
    }
    ASSERT_EQ(loaded.problems.size(), told.size());
    for (size_t i = 0; i < told.size(); ++i) {
        EXPECT_EQ(loaded.problems[i].kind, told[i].kind) << i;
        EXPECT_EQ(loaded.problems[i].file, told[i].file) << i;
        EXPECT_EQ(loaded.problems[i].line, told[i].line) << i;
    }

    // Its query is the engine's, at the middle of each surface, and reads the
    // settings of the file it was given.
    const planet_surfaces coarse = load_planet("Moon", 1737400, "dravost\\coarse.cfg");
    for (const surface_info& s : loaded.surfaces) {
        if (s.last_patch < s.first_patch) continue;
        const double lat = (s.minlat + s.maxlat) / 2, lon = (s.minlon + s.maxlon) / 2;
        const elevation_result got = query_elevation(loaded, query_mode::all_altitudes, 0, lat, lon);
        const elevation_result want = elevation(engine.tables, engine.settings, 0, query_mode::all_altitudes, 0, lat, lon);
        EXPECT_EQ(got.hit, want.hit);
        EXPECT_EQ(got.surface, want.surface);
        EXPECT_EQ(got.patch, want.patch);
        EXPECT_EQ(got.height, want.height);
        EXPECT_EQ(got.tests, want.tests);
        EXPECT_EQ(query_elevation(coarse, query_mode::all_altitudes, 0, lat, lon).height, std::nearbyint(want.height / 5) * 5);
    }
}

TEST(PublicLoad, APlanetWithoutAManifestHasNoSurfaces) {
    simfolder sim;
    const planet_surfaces loaded = load_planet("Nowhere", 1e6);
    EXPECT_TRUE(loaded.surfaces.empty());
    EXPECT_TRUE(loaded.problems.empty());
    EXPECT_EQ(patch_count(loaded), 0);
    EXPECT_FALSE(query_elevation(loaded, query_mode::all_altitudes, 0, 0, 0).hit);
}
