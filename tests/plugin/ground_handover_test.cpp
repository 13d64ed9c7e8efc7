// The simulator's ground handed to the engine: the plug-in gives the engine a ground
// function through VSSetGround when the simulator has oapiSurfaceElevation, and
// null before the engine goes; the function answers the simulator's ground of the
// planet named, found among the planets the session's vessels refer to.
#include <ostream>
#include <string>

#include "plugin_fixture.h"

namespace {

constexpr double moon_radius = 1737400, mars_radius = 3389500;

struct handover_case {
    qvhost::ground_functions functions;
    bool handed;  // whether the engine gets a ground function
};

const char* const function_names[] = {"Answering", "Refusing", "Absent"};

void PrintTo(const handover_case& c, std::ostream* os) { *os << function_names[static_cast<int>(c.functions)]; }

class GroundHandover : public PluginRun, public ::testing::WithParamInterface<handover_case> {};

TEST_P(GroundHandover, EngineGetsTheGroundOnlyFromASimulatorWithIt) {
    const handover_case c = GetParam();
    use_engine(fake_full);
    add_planet("Moon", moon_radius);
    add_vessel("Lander", "QVLander", 0, 0, 10);
    qvhost::set_ground_functions(c.functions);
    load();
    bind_fake();
    EXPECT_EQ(ground_handovers(), c.handed ? 1 : 0);
    EXPECT_EQ(handed_ground() != nullptr, c.handed);
    EXPECT_EQ(qvhost::message_count(), 0);

    // The module ends: the engine, kept loaded here to be asked, was handed none.
    void* engine = library_open(DRAVOST_LIBRARY_PATH);
    ASSERT_NE(engine, nullptr);
    qvhost::unload_module();
    const auto handovers = reinterpret_cast<fake_ground_handovers_fn>(library_entry(engine, "fake_ground_handovers"));
    const auto handed = reinterpret_cast<fake_handed_ground_fn>(library_entry(engine, "fake_handed_ground"));
    EXPECT_EQ(handovers(), c.handed ? 2 : 0);
    EXPECT_EQ(handed(), nullptr);
    library_close(engine);
}

INSTANTIATE_TEST_SUITE_P(Simulators, GroundHandover,
                         ::testing::Values(handover_case{qvhost::ground_functions::answering, true},
                                           // oapiGetAltitude says nothing, oapiSurfaceElevation is there
                                           handover_case{qvhost::ground_functions::refusing, true},
                                           handover_case{qvhost::ground_functions::absent, false}),
                         [](const ::testing::TestParamInfo<handover_case>& i) {
                             return std::string(function_names[static_cast<int>(i.param.functions)]);
                         });

class GroundAnswers : public PluginRun {};

// Two planets with grounds of their own, each with a vessel on it: the function
// answers each planet's ground at any place, by name; a planet no vessel refers to
// has none, even one the simulator has. Once the session ends, no planet has any
// until a step of the next one notes them again.
TEST_F(GroundAnswers, EachPlanetsGroundByItsName) {
    use_engine(fake_full);
    const int moon = add_planet("Moon", moon_radius);
    const int mars = add_planet("Mars", mars_radius);
    const int vesta = add_planet("Vesta", 262700);
    qvhost::add_ground({qvhost::ground_kind::level, moon, 400, 0, 0, 0});
    qvhost::add_ground({qvhost::ground_kind::hill, moon, 120, 0.001, 0.002, 3000});
    qvhost::add_ground({qvhost::ground_kind::level, mars, -250, 0, 0, 0});
    qvhost::add_ground({qvhost::ground_kind::level, vesta, 75, 0, 0, 0});
    add_vessel("Lander", "QVLander", 0, 0, 410);
    qvhost::vessel_at(add_vessel("Rover", "QVRover", 0.5, 0.2, 30))->planet = mars;
    load();
    bind_fake();
    const ground_elevation_fn ground = handed_ground();
    ASSERT_NE(ground, nullptr);
    step();

    struct place {
        double lon, lat;
    };
    for (const place p : {place{0, 0}, place{0.0012, 0.0021}, place{-0.3, 1.1}}) {
        EXPECT_EQ(ground("Moon", p.lon, p.lat), qvhost::ground_elevation(moon, p.lon, p.lat)) << p.lon << ", " << p.lat;
        EXPECT_EQ(ground("Mars", p.lon, p.lat), -250) << p.lon << ", " << p.lat;
    }
    EXPECT_GT(ground("Moon", 0.0012, 0.0021), 400);  // on the hill's flank
    EXPECT_EQ(ground("Vesta", 0, 0), 0);
    EXPECT_EQ(ground("Ceres", 0, 0), 0);
    EXPECT_EQ(ground("moon", 0, 0), 0);  // names are compared exactly

    void* self = library_open(QUARVEL_PLUGIN_PATH);  // the loaded plug-in: one more reference
    ASSERT_NE(self, nullptr);
    const auto session_end = reinterpret_cast<void (*)()>(library_entry(self, "opcCloseRenderViewport"));
    ASSERT_NE(session_end, nullptr);
    session_end();
    library_close(self);
    EXPECT_EQ(ground("Moon", 0, 0), 0);
    EXPECT_EQ(ground("Mars", 0, 0), 0);
    step();
    EXPECT_EQ(ground("Mars", 0, 0), -250);
}

}  // namespace
