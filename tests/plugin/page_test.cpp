// The "3D Surface" page: its title and twelve lines, the angle conversion with
// 3.141592, texts cut to their buffers, and the HLT and SAV buttons.
#include <cstring>
#include <string>

#include "plugin_fixture.h"

namespace {

class Page : public PluginRun {
  protected:
    void SetUp() override {
        PluginRun::SetUp();
        use_engine(fake_full);
        add_planet("Moon", 1737400);
    }
    // Opens a page on the given MFD for vessel 0 (the last argument). EXPECT_NE is used instead of
    // ASSERT_NE because an ASSERT cannot return a value, so a null pointer is reported and still
    // returned.
    MFD* open(int mfd = 0) {
        MFD* p = qvhost::open_page("3D Surface", mfd, 256, 256, 0);
        EXPECT_NE(p, nullptr);
        return p;
    }
};

// Angles chosen so that dividing by 3.141592 and by the true pi round apart.
constexpr double lon45 = 0.7854853537108889;     // 45.01 here, 45.00 with pi
constexpr double latm12 = -0.2154608862399111;   // -12.35 here, -12.34 with pi
constexpr double bank100 = 1.7462017278662223;   // 100.1 here, 100.0 with pi
constexpr double head200 = 3.4915306167551114;   // 200.1 here, 200.0 with pi

TEST_F(Page, BeforeTheFirstStepShowsPositionAttitudeAndZeroFigures) {
    int v = add_vessel("Lander", "QVLander", lon45, latm12, 123.456);
    qvhost::vessel_at(v)->pitch = 1.5707963267948966;
    qvhost::vessel_at(v)->bank = bank100;
    qvhost::vessel_at(v)->aoa = -0.5;
    load();
    std::vector<hosttext> t = draw_page();
    const char* expected[] = {"3D Surface: Moon",
                              "You're in Lander (QVLander)",
                              "Elevation=0.00",
                              "Longitude=45.01",
                              "Latitude=-12.35",
                              "Altitude sphere level=123.46",
                              "Altitude ground level=123.46",
                              "Heading=0.0",
                              "Pitch=90.0",
                              "Bank=100.1",
                              "AOA=-28.6",
                              "Calc count=0/0"};
    // The title at index 0 has no position check. Text i sits at x 10, y 16 * i, the same place
    // line() looks for.
    ASSERT_EQ(t.size(), 12u);  // the title and lines 1 to 11: save mode is off
    for (size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(std::string(t[i].text), expected[i]) << "text " << i;
        if (i > 0) {
            EXPECT_EQ(t[i].x, 10);
            EXPECT_EQ(t[i].y, 16 * static_cast<int>(i));
        }
    }
}

// The answer has restalt 3, newsize 8 and cogelev 2, and the vessel flies at 10. The expected
// lines fit elevation = restalt = 3, sphere level = 10 - 2 = 8 and ground level = 10 - 3 = 7.
TEST_F(Page, FiguresComeFromTheFocusVesselsLastAnswer) {
    int v = add_vessel("Lander", "QVLander", 0, 0, 10);
    qvhost::vessel_at(v)->heading = head200;
    load();
    bind_fake();
    push_answer(answer(contact_status::unchanged, 3, 8, 2));
    step();
    EXPECT_EQ(line(2), "Elevation=3.00");
    EXPECT_EQ(line(5), "Altitude sphere level=8.00");
    EXPECT_EQ(line(6), "Altitude ground level=7.00");
    EXPECT_EQ(line(7), "Heading=200.1");
}

// open() passes vessel 0, but after set_focus(1) the repaint draws the Rover's name, the longitude
// from lon45 and its altitude 20.
TEST_F(Page, FollowsTheFocusNotTheVesselItWasOpenedFor) {
    add_vessel("Lander", "QVLander", 0, 0, 10);
    add_vessel("Rover", "QVRover", lon45, 0, 20);
    load();
    MFD* p = open();  // opened for the Lander
    qvhost::set_focus(1);
    qvhost::repaint(p);
    EXPECT_STREQ(qvhost::drawn_text_at(1).text, "You're in Rover (QVRover)");
    EXPECT_STREQ(qvhost::drawn_text_at(3).text, "Longitude=45.01");
    EXPECT_STREQ(qvhost::drawn_text_at(5).text, "Altitude sphere level=20.00");
    qvhost::close_page(p);
}

// A vessel without a class keeps the empty parentheses. With 255-byte names each text is cut to
// 255 characters: 12 for "3D Surface: " plus 243, and 10 for "You're in " plus 245. The class part
// of that line is lost entirely.
TEST_F(Page, VesselWithoutClassAndTextsLongerThanTheBuffer) {
    add_vessel("Lander", nullptr, 0, 0, 10);
    load();
    EXPECT_EQ(line(1), "You're in Lander ()");

    qvhost::reset_world();
    add_planet(std::string(255, 'P').c_str(), 1737400);
    add_vessel(std::string(255, 'N').c_str(), "QVLander", 0, 0, 10);
    std::vector<hosttext> t = draw_page();
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(std::string(t[0].text), "3D Surface: " + std::string(243, 'P'));
    EXPECT_EQ(line(1), "You're in " + std::string(245, 'N'));
}

// Only buttons 0 and 1 have labels. ButtonMenu returns 2 whether or not a pointer is given to
// receive the menu.
TEST_F(Page, ButtonsLabelsAndMenu) {
    add_vessel("Lander", "QVLander", 0, 0, 10);
    load();
    MFD* p = open();
    EXPECT_STREQ(p->ButtonLabel(0), "HLT");
    EXPECT_STREQ(p->ButtonLabel(1), "SAV");
    EXPECT_EQ(p->ButtonLabel(2), nullptr);
    EXPECT_EQ(p->ButtonLabel(11), nullptr);
    EXPECT_EQ(p->ButtonMenu(nullptr), 2);
    const MFDBUTTONMENU* menu = nullptr;
    ASSERT_EQ(p->ButtonMenu(&menu), 2);
    // The entries are packed: their fields are read by value, never bound by reference.
    for (int i = 0; i < 2; ++i) {
        const char* line1 = menu[i].line1;
        const char* line2 = menu[i].line2;
        char selchar = menu[i].selchar;
        EXPECT_STREQ(line1, i == 0 ? "Quick Orbiter shutdown" : "Save mode switch");
        EXPECT_EQ(line2, nullptr);
        EXPECT_EQ(selchar, i == 0 ? 'Q' : 'S');
    }
    qvhost::close_page(p);
}

TEST_F(Page, SaveModeSwitchesOnEveryPageAndIsOffAfterLoad) {
    add_vessel("Lander", "QVLander", 0, 0, 10);
    load();
    MFD* a = open(0);
    MFD* b = open(1);
    // A press needs the PANEL_MOUSE_LBDOWN bit, so events 0 and 0x02 are refused. Button 2 is
    // refused even when pressed.
    EXPECT_FALSE(a->ConsumeButton(1, 0));  // not a press
    EXPECT_FALSE(a->ConsumeButton(1, 0x02));
    EXPECT_FALSE(a->ConsumeButton(2, PANEL_MOUSE_LBDOWN));
    EXPECT_EQ(line(12), "");
    EXPECT_TRUE(a->ConsumeButton(1, PANEL_MOUSE_LBDOWN));
    EXPECT_EQ(line(12), "Save mode on");
    qvhost::repaint(b);
    EXPECT_STREQ(qvhost::drawn_text_at(12).text, "Save mode on");  // the other page shows it too
    // Other bits alongside PANEL_MOUSE_LBDOWN still count as a press. This second toggle turns
    // save mode off, and the next one turns it on again.
    EXPECT_TRUE(b->ConsumeButton(1, PANEL_MOUSE_LBDOWN | 0x04));
    EXPECT_EQ(line(12), "");
    EXPECT_TRUE(b->ConsumeButton(1, PANEL_MOUSE_LBDOWN));
    qvhost::close_page(a);
    qvhost::close_page(b);
    EXPECT_EQ(line(12), "Save mode on");  // pages hold nothing: it survives them
    unload();
    load();
    EXPECT_EQ(line(12), "");
}

// With the built engine an HLT press ends the whole process with code 0, so it runs in a
// death-test child. The "threadsafe" style runs that child as a fresh run of the test binary.
TEST_F(Page, HltEndsTheProcessThroughTheEngine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    use_engine(built_engine);
    add_vessel("Lander", "QVLander", 0, 0, 10);
    load();
    MFD* p = open();
    EXPECT_FALSE(p->ConsumeButton(0, 0));  // not a press: nothing ends
    EXPECT_EXIT(p->ConsumeButton(0, PANEL_MOUSE_LBDOWN), ::testing::ExitedWithCode(0), "");
    qvhost::close_page(p);
}

}  // namespace
