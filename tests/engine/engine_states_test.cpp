// Engine states side by side: everything the entries do works on the state it is
// given, so two engines loaded from one simulator folder keep their own planets,
// settings, classes and registrations.
#include <gtest/gtest.h>

#include <cstring>

#include "contact/vessels.h"
#include "dravost/engine_contract.h"
#include "engine_state.h"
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
