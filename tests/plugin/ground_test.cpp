// The plug-in on a planet with a ground: it tells the engine each vessel's
// altitude above the ground under it (found through the simulator's oapiGetAltitude,
// looked up by name), and above the mean sphere where the simulator cannot say;
// its page stays consistent above the mean sphere. With the real engine, a vessel
// over a ground of any height gets the very points and size that its twin over the
// bare sphere gets at the same height above the ground.
#include <algorithm>
#include <ostream>
#include <random>
#include <string>

#include "plugin_fixture.h"

namespace {

constexpr double moon_radius = 1737400;

qvhost::ground_shape level(int planet, double height) {
    return qvhost::ground_shape{qvhost::ground_kind::level, planet, height, 0, 0, 0};
}

qvhost::ground_shape hill(int planet, double east, double north, double radius, double height) {
    return qvhost::ground_shape{qvhost::ground_kind::hill, planet, height, east / moon_radius, north / moon_radius,
                                radius};
}

// What the simulator the stand-in plays does about the ground, and what the engine
// and the page then show for a vessel 420 m above the mean sphere where the ground
// lies 412.5 m above it; the engine answers a rest altitude of 5 and a COG
// elevation of 2.
struct ground_case {
    qvhost::ground_functions functions;
    double engine_altitude;
    const char* elevation_line;
    const char* ground_level_line;
};

const char* const function_names[] = {"Answering", "Refusing", "Absent"};

void PrintTo(const ground_case& c, std::ostream* os) { *os << function_names[static_cast<int>(c.functions)]; }
std::string ground_case_name(const ::testing::TestParamInfo<ground_case>& i) {
    return function_names[static_cast<int>(i.param.functions)];
}

class GroundStepLoop : public PluginRun, public ::testing::WithParamInterface<ground_case> {
  protected:
    void SetUp() override {
        PluginRun::SetUp();
        use_engine(fake_full);
        add_planet("Moon", moon_radius);
        add_planet("Mars", 3389500);  // without ground
    }
};

TEST_P(GroundStepLoop, EngineAltitudeAndPageFollowTheSimulatorsGround) {
    const ground_case c = GetParam();
    qvhost::add_ground(level(0, 400));
    qvhost::add_ground(hill(0, 0, 0, 1000, 12.5));  // its top under the lander
    int lander = add_vessel("Lander", "QVLander", 0, 0, 420);
    int rover = add_vessel("Rover", "QVRover", 0, 0, 30);
    qvhost::vessel_at(rover)->planet = 1;
    qvhost::set_ground_functions(c.functions);
    load();
    bind_fake();
    push_answer(answer(contact_status::unchanged, 5, 8, 2));
    step();
    ASSERT_EQ(call_count(), 5);
    EXPECT_EQ(call(2).mc.alt, c.engine_altitude);
    EXPECT_EQ(call(4).mc.alt, 30);  // no ground on its planet: the mean sphere
    ASSERT_EQ(oapiGetFocusObject(), qvhost::vessel_handle(lander));
    EXPECT_EQ(line(2), c.elevation_line);
    EXPECT_EQ(line(5), "Altitude sphere level=418.00");  // the altitude above the mean sphere, always
    EXPECT_EQ(line(6), c.ground_level_line);
}

INSTANTIATE_TEST_SUITE_P(
    Simulators, GroundStepLoop,
    ::testing::Values(
        // Today's: the altitude above the ground; the elevation line the surface's
        // elevation above the mean sphere, so that line 6 is the height above it.
        ground_case{qvhost::ground_functions::answering, 7.5, "Elevation=417.50", "Altitude ground level=2.50"},
        // No altitude for the vessel, or an older simulator: all as over a sphere.
        ground_case{qvhost::ground_functions::refusing, 420, "Elevation=5.00", "Altitude ground level=415.00"},
        ground_case{qvhost::ground_functions::absent, 420, "Elevation=5.00", "Altitude ground level=415.00"}),
    ground_case_name);

// The real engine over a 2 m block at 0 N 0 E (for vessels from -10 m to 500 m)
// and a 30 m deck 60 m east of it (from 20 m to 1000 m), on two planets of one name,
// radius and place: the engine sees one Moon, the stand-in gives the second one a
// ground. Each vessel over the ground has a twin over the first at the same height
// above the ground under it, in its own class of the same size and COG elevation.
class GroundTwins : public PluginRun {
  protected:
    static constexpr int sphere = 0, grounded = 1;
    struct twins {
        int on_sphere, on_ground;
    };
    struct place {
        double east, north;  // metres from 0 N 0 E
        double above_ground;
        double heading, pitch, bank;
    };
    VSRegVessel_fn reg = nullptr;
    VSSetTouchdownPoints_fn set_points = nullptr;
    VSGetATL_fn atl = nullptr;
    void* engine = nullptr;

    void SetUp() override {
        PluginRun::SetUp();
        use_engine(built_engine);
        write_surfaces("ugvspd = 0.5\r\nacceps = 0.01\r\nspherelock = 1\r\n", "Moon",
                       {{"block", "psa = -10\r\npea = 500\r\nSCALE = 20, 2, 20\r\n!pstr(block)\r\n"},
                        {"deck", "base-lon = 0.002\r\npsa = 20\r\npea = 1000\r\nSCALE = 20, 30, 20\r\n!pstr(block)\r\n"}});
        add_planet("Moon", moon_radius);
        add_planet("Moon", moon_radius);
    }
    void TearDown() override {
        if (engine) library_close(engine);
        PluginRun::TearDown();
    }
    void bind_vessel_queries() {
        engine = library_open(DRAVOST_LIBRARY_PATH);  // the plug-in's engine: one more reference
        ASSERT_NE(engine, nullptr);
        reg = reinterpret_cast<VSRegVessel_fn>(library_entry(engine, "VSRegVessel"));
        set_points = reinterpret_cast<VSSetTouchdownPoints_fn>(library_entry(engine, "VSSetTouchdownPoints"));
        atl = reinterpret_cast<VSGetATL_fn>(library_entry(engine, "VSGetATL"));
        ASSERT_TRUE(reg && set_points && atl);
    }

    twins add_twins(int n, double cog, double size) {
        twins t{};
        const std::string sphere_class = "S" + std::to_string(n), ground_class = "G" + std::to_string(n);
        t.on_sphere = add_vessel(("Sphere" + std::to_string(n)).c_str(), sphere_class.c_str(), 0, 0, 0);
        t.on_ground = add_vessel(("Ground" + std::to_string(n)).c_str(), ground_class.c_str(), 0, 0, 0);
        for (int i : {t.on_sphere, t.on_ground}) {
            qvhost::vessel_record& v = *qvhost::vessel_at(i);
            v.cogelev = cog;
            v.size = size;
        }
        qvhost::vessel_at(t.on_ground)->planet = grounded;
        return t;
    }
    // Both at the place, the one over the ground as high above it as the other
    // above the sphere: what the stand-in's oapiGetAltitude answers for it.
    void put(const twins& t, const place& p) {
        for (int i : {t.on_sphere, t.on_ground}) {
            qvhost::vessel_record& v = *qvhost::vessel_at(i);
            v.lon = p.east / moon_radius;
            v.lat = p.north / moon_radius;
            v.heading = p.heading;
            v.pitch = p.pitch;
            v.bank = p.bank;
        }
        qvhost::vessel_record& g = *qvhost::vessel_at(t.on_ground);
        g.alt = p.above_ground + qvhost::ground_elevation(grounded, g.lon, g.lat);
        qvhost::vessel_at(t.on_sphere)->alt = g.alt - qvhost::ground_elevation(grounded, g.lon, g.lat);
    }
    void expect_same(const twins& t, const std::string& when) {
        const qvhost::vessel_record& s = *qvhost::vessel_at(t.on_sphere);
        const qvhost::vessel_record& g = *qvhost::vessel_at(t.on_ground);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(g.td[k].x, s.td[k].x) << when << ", point " << k;
            EXPECT_EQ(g.td[k].y, s.td[k].y) << when << ", point " << k;
            EXPECT_EQ(g.td[k].z, s.td[k].z) << when << ", point " << k;
        }
        EXPECT_EQ(g.size, s.size) << when;
        EXPECT_EQ(g.touchdown_sets, s.touchdown_sets) << when;
    }
    // How high above the ground a level vessel rests on the points it was given:
    // the simulator holds it there.
    double rest_height(const twins& t) {
        const qvhost::vessel_record& g = *qvhost::vessel_at(t.on_ground);
        double lowest = g.td[0].y;
        for (const VECTOR3& q : g.td) lowest = std::min(lowest, q.y);
        return -lowest;
    }
};

// The number a page line shows after its '='.
double figure(const std::string& text) { return std::stod(text.substr(text.find('=') + 1)); }

TEST_F(GroundTwins, HighLowAndChangingGroundGivesThePointsOfTheSphere) {
    // A vessel dropped onto the block, one on the deck, one rolling from the block
    // onto the bare ground, one under the deck's window.
    const double cog = 2, size = 8;
    twins t[4];
    place p[4] = {{3, 2, 12, 0, 0, 0}, {60, 5, 45, 0.5, 0, 0}, {8, -2, 2, 1.5, 0, 0}, {62, 0, 2, 0, 0, 0}};
    for (int n = 0; n < 4; ++n) t[n] = add_twins(n, cog, size);
    load();
    // The ground: 300 m above the mean sphere, then 250 m below it, then a hill
    // rising under the vessels step by step.
    qvhost::add_ground(level(grounded, 300));
    for (int step_number = 1; step_number <= 30; ++step_number) {
        if (step_number == 10) qvhost::add_ground(level(grounded, -550));
        if (step_number >= 20) qvhost::add_ground(hill(grounded, 30, 0, 400, 7.25));
        for (int n = 0; n < 4; ++n) {
            p[n].above_ground = std::max(p[n].above_ground - 1.5, rest_height(t[n]));  // falling, or resting
            if (n == 2) p[n].east += 0.8;                                               // rolling east
            put(t[n], p[n]);
        }
        step();
        for (int n = 0; n < 4; ++n)
            expect_same(t[n], "step " + std::to_string(step_number) + ", twins " + std::to_string(n));
    }
    // The vessels stand where they do over the sphere: on the block, on the deck, on
    // the ground (points as the class has them), under the deck.
    EXPECT_DOUBLE_EQ(qvhost::vessel_at(t[0].on_ground)->td[0].y, -4);
    EXPECT_DOUBLE_EQ(qvhost::vessel_at(t[1].on_ground)->td[0].y, -32);
    EXPECT_DOUBLE_EQ(qvhost::vessel_at(t[2].on_ground)->td[0].y, -2);
    EXPECT_DOUBLE_EQ(qvhost::vessel_at(t[3].on_ground)->td[0].y, -2);
    // The page of a vessel on the deck: the elevation is the deck's above the mean
    // sphere, and the height above it is the same as over the sphere.
    const double ground = qvhost::ground_elevation(grounded, qvhost::vessel_at(t[1].on_ground)->lon,
                                                   qvhost::vessel_at(t[1].on_ground)->lat);
    ASSERT_LT(ground, -100);
    qvhost::set_focus(t[1].on_ground);
    step();
    EXPECT_NEAR(figure(line(2)), 32 + ground, 0.005);
    EXPECT_NEAR(figure(line(6)), 0, 0.005);
}

TEST_F(GroundTwins, RandomGroundAndVesselStatesGiveThePointsOfTheSphere) {
    constexpr int pairs = 24, steps = 40;
    std::mt19937 random(20261213);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    load();
    bind_vessel_queries();
    twins t[pairs];
    place p[pairs];
    for (int n = 0; n < pairs; ++n) {
        const double cog = uniform(0.5, 3), size = uniform(4, 12);
        t[n] = add_twins(n, cog, size);
        // Every third pair registered by its add-on, with points of its own.
        if (n % 3 == 0) {
            const double depth = -cog - uniform(0, 1);
            for (int i : {t[n].on_sphere, t[n].on_ground}) {
                const auto h = reinterpret_cast<vhandletyp>(qvhost::vessel_handle(i));
                reg(h);
                ASSERT_GE(set_points(h, v3typ{0, depth, size}, v3typ{-3, depth, -3}, v3typ{3, depth, -3}, cog), 0);
            }
        }
    }
    qvhost::add_ground(hill(grounded, 30, 0, 300, 120));
    for (int step_number = 1; step_number <= steps; ++step_number) {
        // The ground moves by up to 400 m either way between steps (the hill stays).
        qvhost::add_ground(level(grounded, uniform(-400, 400)));
        for (int n = 0; n < pairs; ++n) {
            // Most steps a small move from where it stood, some a jump anywhere over
            // the block, the deck and the ground around them.
            if (step_number == 1 || uniform(0, 1) < 0.2)
                p[n] = place{uniform(-20, 80), uniform(-15, 15), uniform(-3, 60), uniform(0, 6.28), uniform(-0.3, 0.3),
                             uniform(-0.3, 0.3)};
            else
                p[n].above_ground += uniform(-1.5, 0.6), p[n].east += uniform(-0.5, 0.5);
            put(t[n], p[n]);
        }
        step();
        for (int n = 0; n < pairs; ++n) {
            const std::string when = "step " + std::to_string(step_number) + ", twins " + std::to_string(n);
            expect_same(t[n], when);
            const auto hs = reinterpret_cast<vhandletyp>(qvhost::vessel_handle(t[n].on_sphere));
            const auto hg = reinterpret_cast<vhandletyp>(qvhost::vessel_handle(t[n].on_ground));
            if (n % 3 == 0) {
                EXPECT_EQ(atl(hg), atl(hs)) << when;  // the height above the terrain, too
            }
        }
    }
}

}  // namespace
