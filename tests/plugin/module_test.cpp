// Module start and end: the page mode, binding the engine with its message
// boxes, and what the plug-in does while the engine or entries are missing.
#include <ostream>
#include <string>

#include "plugin_fixture.h"

namespace {

std::vector<std::string> messages() {
    std::vector<std::string> m;
    for (int i = 0; i < qvhost::message_count(); ++i)
        m.push_back(std::string(qvhost::message_caption(i)) + "|" + qvhost::message_text(i));
    return m;
}

class Module : public PluginRun {};

TEST_F(Module, RegistersThePageModeAndUnregistersItAtExit) {
    use_engine(built_engine);
    load();
    ASSERT_EQ(qvhost::mode_count(), 1);
    EXPECT_STREQ(qvhost::mode_name(0), "3D Surface");
    EXPECT_EQ(qvhost::mode_key(0), 0x26u);
    EXPECT_TRUE(messages().empty());
    unload();
    EXPECT_EQ(qvhost::mode_count(), 0);
}

TEST_F(Module, MissingEngineShowsOneNotFoundBoxAndNothingIsCalled) {
    add_planet("Moon", 1737400);
    add_vessel("Lander", "QVLander", 0, 0, 10);
    load();
    EXPECT_EQ(messages(), std::vector<std::string>{"Error!|dravost\\dravost.dll Not Found!"});
    EXPECT_EQ(qvhost::mode_count(), 1);  // the page can be opened all the same
    step();
    EXPECT_EQ(qvhost::vessel_at(0)->touchdown_sets, 0);
    EXPECT_EQ(line(11), "Calc count=0/0");
    MFD* p = qvhost::open_page("3D Surface", 0, 256, 256, 0);
    ASSERT_NE(p, nullptr);
    p->ConsumeButton(0, PANEL_MOUSE_LBDOWN);  // HLT without an engine: nothing ends
    qvhost::close_page(p);
    unload();
    EXPECT_EQ(qvhost::mode_count(), 0);
}

TEST_F(Module, EngineWithoutEntriesShowsOneErrorBoxPerEntry) {
    use_engine(fake_none);
    add_planet("Moon", 1737400);
    add_vessel("Lander", "QVLander", 0, 0, 10);
    load();
    std::string box = "Error!|dravost\\dravost.dll error";
    EXPECT_EQ(messages(), (std::vector<std::string>{box, box, box, box}));
    step();
    EXPECT_EQ(line(11), "Calc count=0/0");
}

TEST_F(Module, EngineWithoutFuncsIsUsedButHltDoesNothing) {
    use_engine(fake_no_funcs);
    add_planet("Moon", 1737400);
    add_vessel("Lander", "QVLander", 0, 0, 10);
    load();
    bind_fake();
    EXPECT_EQ(messages(), std::vector<std::string>{"Error!|dravost\\dravost.dll error"});
    ASSERT_EQ(call_count(), 1);
    EXPECT_EQ(call(0).kind, 'i');  // initqv runs once, right after binding
    push_answer(answer(contact_status::unchanged, 0, 0, 0, 7, 3));
    step();
    ASSERT_EQ(call_count(), 3);
    EXPECT_EQ(call(1).kind, 's');
    EXPECT_EQ(call(2).kind, 'm');
    MFD* p = qvhost::open_page("3D Surface", 0, 256, 256, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->ConsumeButton(0, PANEL_MOUSE_LBDOWN));
    qvhost::close_page(p);
    EXPECT_EQ(call_count(), 3);
    EXPECT_EQ(line(11), "Calc count=7/3");
}

// An engine that lacks some of initqv, setfor and maincall: one box per missing
// entry, and what is missing is never called. What the plug-in calls, in order
// ('i' initqv, 's' setfor, 'm' maincall, 'f' funcs), over two steps and an HLT press.
struct partial_engine {
    const char* missing;
    const char* calls;
};

void PrintTo(const partial_engine& e, std::ostream* os) { *os << e.missing; }

class PartialEngine : public PluginRun, public ::testing::WithParamInterface<partial_engine> {};

TEST_P(PartialEngine, OnlyTheBoundEntriesAreEverCalled) {
    const partial_engine e = GetParam();
    use_engine(fake_without(e.missing).c_str());
    add_planet("Moon", 1737400);
    add_vessel("Lander", "QVLander", 0, 0, 10);
    load();
    bind_fake();
    const size_t missing = std::string(e.missing).find('_') == std::string::npos ? 1 : 2;
    EXPECT_EQ(messages(), std::vector<std::string>(missing, "Error!|dravost\\dravost.dll error"));
    push_answer(answer(contact_status::new_points, 0, 9, 0, 4, 2));
    step();
    step();
    MFD* p = qvhost::open_page("3D Surface", 0, 256, 256, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->ConsumeButton(0, PANEL_MOUSE_LBDOWN));  // the fake's funcs only logs
    qvhost::close_page(p);
    std::string calls;
    for (int i = 0; i < call_count(); ++i) calls += call(i).kind;
    EXPECT_EQ(calls, e.calls);
    const bool stepped = std::string(e.calls).find('m') != std::string::npos;
    EXPECT_EQ(qvhost::vessel_at(0)->touchdown_sets, stepped ? 2 : 0);
    EXPECT_EQ(line(11), stepped ? "Calc count=4/2" : "Calc count=0/0");
}

INSTANTIATE_TEST_SUITE_P(Missing, PartialEngine,
                         ::testing::Values(partial_engine{"initqv", "smsmf"}, partial_engine{"setfor", "if"},
                                           partial_engine{"maincall", "if"}, partial_engine{"initqv_setfor", "f"},
                                           partial_engine{"initqv_maincall", "f"},
                                           partial_engine{"setfor_maincall", "if"}),
                         [](const ::testing::TestParamInfo<partial_engine>& i) { return std::string(i.param.missing); });

TEST_F(Module, ReportsItsVersionFromItsDateAsYymmdd) {
    use_engine(fake_full);
    load();
    EXPECT_EQ(qvhost::module_version(), 50206);  // read by InitLib, as the simulator logs it
    void* self = library_open(QUARVEL_PLUGIN_PATH);  // the loaded module: one more reference
    ASSERT_NE(self, nullptr);
    auto version = reinterpret_cast<int (*)()>(library_entry(self, "GetModuleVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version(), 50206);
    library_close(self);
}

}  // namespace
