// The per-step vessel loop against a fake engine: what each vessel's records
// carry, which answers are applied, the page figures and counts it keeps, and the
// camera left where it was.
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "plugin_fixture.h"

namespace {

constexpr double moon_radius = 1737400;

class StepLoop : public PluginRun {
  protected:
    void SetUp() override {
        PluginRun::SetUp();
        use_engine(fake_full);
        add_planet("Moon", moon_radius);
    }
    void start() {
        load();
        bind_fake();
        tdsettyp td{};
        td.td[0] = v3typ{1, -2, 8};
        td.td[1] = v3typ{-3.5, -2, -3};
        td.td[2] = v3typ{3.5, -2, -3};
        set_class_points(td);
    }
    // The n-th call of a kind in the fake engine's log.
    const fake_call_record& nth(char kind, int n) {
        for (int i = 0; i < call_count(); ++i)
            if (call(i).kind == kind && n-- == 0) return call(i);
        ADD_FAILURE() << "no call " << kind;
        return call(0);
    }
};

TEST_F(StepLoop, DescribesEveryVesselToTheEngine) {
    add_vessel("Lander", std::string(255, 'C').c_str(), 0, 0, 10);
    int second = add_vessel("Rover", nullptr, 0.1, 0.2, 30);
    qvhost::vessel_at(second)->heading = 0.25;
    start();
    step();
    ASSERT_EQ(call_count(), 5);  // initqv, then setfor and maincall per vessel in order
    EXPECT_EQ(call(1).kind, 's');
    EXPECT_EQ(call(2).kind, 'm');

    const fake_call_record& s0 = nth('s', 0);
    EXPECT_STREQ(s0.sf.pname, "Moon");
    EXPECT_EQ(std::string(s0.sf.cname), std::string(254, 'C'));  // cut to 254 bytes
    EXPECT_EQ(s0.sf.cname[254], 0);
    EXPECT_EQ(s0.sf.cogelev, 2);
    EXPECT_EQ(s0.sf.vsize, 8);
    EXPECT_EQ(s0.sf.pradius, moon_radius);

    const fake_call_record& m0 = nth('m', 0);
    EXPECT_STREQ(m0.mc.pname, "Moon");
    EXPECT_EQ(std::string(m0.mc.cname), std::string(254, 'C'));
    EXPECT_EQ(m0.mc.vhandle, reinterpret_cast<vhandletyp>(qvhost::vessel_handle(0)));
    EXPECT_EQ(m0.mc.alt, 10);
    // A level vessel: the planet centre straight below in its own frame.
    EXPECT_DOUBLE_EQ(m0.mc.pcentre.x, 0);
    EXPECT_DOUBLE_EQ(m0.mc.pcentre.y, -(moon_radius + 10));
    EXPECT_DOUBLE_EQ(m0.mc.pcentre.z, 0);
    // At 0 N 0 E heading north, the vessel's right, up and forward are the global
    // y, x and z axes: the class point (1, -2, 8) lies (-2, 1, 8) from the vessel.
    EXPECT_DOUBLE_EQ(m0.mc.tdglobal[0].x, -2);
    EXPECT_DOUBLE_EQ(m0.mc.tdglobal[0].y, 1);
    EXPECT_DOUBLE_EQ(m0.mc.tdglobal[0].z, 8);

    // The second vessel has no class: its names hold no trace of the first's.
    const fake_call_record& s1 = nth('s', 1);
    const fake_call_record& m1 = nth('m', 1);
    EXPECT_EQ(s1.sf.cname[0], 0);
    for (char c : s1.sf.cname) ASSERT_EQ(c, 0);
    for (char c : m1.mc.cname) ASSERT_EQ(c, 0);
    EXPECT_EQ(m1.mc.lon, 0.1);
    EXPECT_EQ(m1.mc.lat, 0.2);
    EXPECT_NEAR(m1.mc.heading, 0.25, 1e-12);  // worked out from the vessel's frame
    EXPECT_EQ(m1.mc.vhandle, reinterpret_cast<vhandletyp>(qvhost::vessel_handle(1)));
}

// The per-step callbacks a kind of host calls in each frame, in order.
struct hostframe {
    const char* host;
    std::vector<void (*)(double, double, double)> callbacks;
    int steps;  // step loops run over two frames
};

void PrintTo(const hostframe& f, std::ostream* os) { *os << f.host; }

class StepCallbacks : public StepLoop, public ::testing::WithParamInterface<hostframe> {};

TEST_P(StepCallbacks, OneStepPerFrameFromTheFirstCallbackTheHostCalls) {
    add_vessel("Lander", "QVLander", 0, 0, 10);
    start();
    for (int frame = 1; frame <= 2; ++frame)
        for (auto callback : GetParam().callbacks) callback(frame, 0.1, 51544.5);
    int setfor_calls = 0;
    for (int i = 0; i < call_count(); ++i) setfor_calls += call(i).kind == 's' ? 1 : 0;
    EXPECT_EQ(setfor_calls, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, StepCallbacks,
    ::testing::Values(
        hostframe{"Today", {qvhost::run_pre_step, qvhost::run_post_step}, 2},
        hostframe{"Older", {qvhost::run_timestep}, 2},
        hostframe{"BothPostStepFirst", {qvhost::run_pre_step, qvhost::run_post_step, qvhost::run_timestep}, 2},
        hostframe{"BothTimestepFirst", {qvhost::run_timestep, qvhost::run_pre_step, qvhost::run_post_step}, 2},
        hostframe{"PreStepOnly", {qvhost::run_pre_step}, 0}),
    [](const ::testing::TestParamInfo<hostframe>& i) { return std::string(i.param.host); });

TEST_F(StepLoop, TheDrivingCallbackIsChosenAgainAfterReload) {
    add_vessel("Lander", "QVLander", 0, 0, 10);
    start();
    qvhost::run_post_step(1, 0.1, 51544.5);
    ASSERT_EQ(call_count(), 3);  // initqv, setfor, maincall
    unload();
    start();
    qvhost::run_timestep(1, 0.1, 51544.5);  // an older host now: opcTimestep drives
    EXPECT_EQ(call_count(), 3);
}

TEST_F(StepLoop, NoVesselsNoEngineCall) {
    start();
    step();
    EXPECT_EQ(call_count(), 1);  // initqv only
}

struct answer_case {
    int32_t status;
    bool save_mode;
    bool applied;   // the vessel gets the answer's points and size
    bool figures;   // the page shows the answer's figures
};

class AnswerHandling : public StepLoop, public ::testing::WithParamInterface<answer_case> {};

TEST_P(AnswerHandling, AppliesAndShowsAsTheStatusAndSaveModeSay) {
    const answer_case c = GetParam();
    add_vessel("Lander", "QVLander", 0, 0, 10);
    start();
    if (c.save_mode) {
        MFD* p = qvhost::open_page("3D Surface", 0, 256, 256, 0);
        ASSERT_TRUE(p->ConsumeButton(1, PANEL_MOUSE_LBDOWN));
        qvhost::close_page(p);
    }
    push_answer(answer(c.status, 7.5, 12, 2.5, 4, 9, -9.5));
    step();
    const qvhost::vessel_record& v = *qvhost::vessel_at(0);
    EXPECT_EQ(v.touchdown_sets, c.applied ? 1 : 0);
    EXPECT_EQ(v.size, c.applied ? 12 : 8);
    EXPECT_EQ(v.td[1].y, c.applied ? -9.5 : -2);
    EXPECT_EQ(line(2), c.figures ? "Elevation=7.50" : "Elevation=0.00");
    EXPECT_EQ(line(5), c.figures ? "Altitude sphere level=7.50" : "Altitude sphere level=10.00");
    EXPECT_EQ(line(6), c.figures ? "Altitude ground level=2.50" : "Altitude ground level=10.00");
    EXPECT_EQ(line(11), "Calc count=4/9");  // counted whatever the status
}

INSTANTIATE_TEST_SUITE_P(StatusAndSaveMode, AnswerHandling,
                         ::testing::Values(answer_case{contact_status::unknown, false, false, false},
                                           answer_case{contact_status::unknown, true, false, false},
                                           answer_case{contact_status::unchanged, false, false, true},
                                           answer_case{contact_status::unchanged, true, true, true},
                                           answer_case{contact_status::new_points, false, true, true},
                                           answer_case{contact_status::new_points, true, true, true}),
                         [](const ::testing::TestParamInfo<answer_case>& i) {
                             return "Status" + std::to_string(i.param.status) +
                                    (i.param.save_mode ? "SaveOn" : "SaveOff");
                         });

TEST_F(StepLoop, CameraDistanceIsTheSameAfterAnAnswerIsApplied) {
    add_vessel("Lander", "QVLander", 0, 0, 10);
    qvhost::set_camera_distance(40);
    start();
    // A new size moves the camera by itself (it keeps its distance in vessel sizes).
    oapiGetVesselInterface(qvhost::vessel_handle(0))->SetSize(16);
    ASSERT_DOUBLE_EQ(oapiCameraTargetDist(), 80);
    qvhost::set_camera_distance(40);
    push_answer(answer(contact_status::new_points, 3, 20, 2));
    step();
    EXPECT_EQ(qvhost::vessel_at(0)->size, 20);
    EXPECT_DOUBLE_EQ(oapiCameraTargetDist(), 40);
}

TEST_F(StepLoop, CountsSumOverTheStepAndFiguresFollowTheFocusVessel) {
    add_vessel("Lander", "QVLander", 0, 0, 10);
    add_vessel("Rover", "QVRover", 0, 0, 20);
    qvhost::set_focus(1);
    start();
    push_answer(answer(contact_status::unchanged, 100, 8, 1, 3, 5));
    push_answer(answer(contact_status::unchanged, 7, 8, 1, 4, 6));
    push_answer(answer(contact_status::unknown, 50, 8, 1, 0, 6));
    step();
    EXPECT_EQ(line(2), "Elevation=7.00");
    EXPECT_EQ(line(11), "Calc count=7/6");
    // Status unknown for the focus vessel: its figures stay; the counts are the step's.
    step();
    EXPECT_EQ(line(2), "Elevation=7.00");
    EXPECT_EQ(line(11), "Calc count=0/6");
}

TEST_F(StepLoop, PageFiguresFollowANewFocusFromItsFirstAnswer) {
    int lander = add_vessel("Lander", "QVLander", 0, 0, 10);
    int rover = add_vessel("Rover", "QVRover", 0.5, 0.25, 20);
    qvhost::vessel_at(lander)->heading = 0.5;
    qvhost::vessel_at(rover)->heading = 1;
    qvhost::vessel_at(rover)->pitch = 0.125;
    start();
    // Each step answers the lander, then the rover.
    push_answer(answer(contact_status::unchanged, 3, 8, 1));
    push_answer(answer(contact_status::unchanged, 7, 8, 2));
    push_answer(answer(contact_status::new_points, 4, 8, 1.5));
    push_answer(answer(contact_status::unknown, 50, 8, 5));
    push_answer(answer(contact_status::unchanged, 4, 8, 1.5));
    push_answer(answer(contact_status::unchanged, 9, 8, 2.5));
    step();
    EXPECT_EQ(line(2), "Elevation=3.00");
    EXPECT_EQ(line(7), "Heading=28.6");

    // Between steps the focus moves to the rover: what the page reads of the focus
    // vessel follows at once, the figures of the last answer stay the lander's.
    qvhost::set_focus(rover);
    const std::vector<std::string> moved = {"You're in Rover (QVRover)", "Elevation=3.00", "Longitude=28.65",
                                            "Latitude=14.32", "Altitude sphere level=19.00",
                                            "Altitude ground level=17.00", "Heading=28.6", "Pitch=7.2"};
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(line(n), moved[static_cast<size_t>(n - 1)]) << "line " << n;
    // The lander's new answer no longer counts; the rover's unknown one does not yet.
    step();
    EXPECT_EQ(line(2), "Elevation=3.00");
    EXPECT_EQ(line(5), "Altitude sphere level=19.00");
    EXPECT_EQ(line(7), "Heading=28.6");
    // The rover's first answer with a status: its figures throughout.
    step();
    EXPECT_EQ(line(2), "Elevation=9.00");
    EXPECT_EQ(line(5), "Altitude sphere level=17.50");
    EXPECT_EQ(line(6), "Altitude ground level=11.00");
    EXPECT_EQ(line(7), "Heading=57.3");
}

}  // namespace
