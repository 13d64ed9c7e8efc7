// Module start and end: the page mode, binding the engine with its message
// boxes, and what the plug-in does while the engine or entries are missing.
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
