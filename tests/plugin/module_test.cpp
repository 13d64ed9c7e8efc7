// Module start and end: the page mode, binding the engine with its message
// boxes, and what the plug-in does while the engine or entries are missing.
#include <string>

#include "plugin_fixture.h"

namespace {

std::vector<std::string> messages() {
    std::vector<std::string> m;
    for (int i = 0; i < hostMessageCount(); ++i) m.push_back(std::string(hostMessageCaption(i)) + "|" + hostMessageText(i));
    return m;
}

class Module : public PluginRun {};

TEST_F(Module, RegistersThePageModeAndUnregistersItAtExit) {
    useengine(builtengine);
    load();
    ASSERT_EQ(hostModeCount(), 1);
    EXPECT_STREQ(hostModeName(0), "3D Surface");
    EXPECT_EQ(hostModeKey(0), 0x26u);
    EXPECT_TRUE(messages().empty());
    unload();
    EXPECT_EQ(hostModeCount(), 0);
}

TEST_F(Module, MissingEngineShowsOneNotFoundBoxAndNothingIsCalled) {
    addplanet("Moon", 1737400);
    addvessel("Lander", "QVLander", 0, 0, 10);
    load();
    EXPECT_EQ(messages(), std::vector<std::string>{"Error!|dravost\\dravost.dll Not Found!"});
    EXPECT_EQ(hostModeCount(), 1);  // the page can be opened all the same
    step();
    EXPECT_EQ(hostVessel(0)->tdsets, 0);
    EXPECT_EQ(line(11), "Calc count=0/0");
    MFD* p = hostOpenPage("3D Surface", 0, 256, 256, 0);
    ASSERT_NE(p, nullptr);
    p->ConsumeButton(0, PANEL_MOUSE_LBDOWN);  // HLT without an engine: nothing ends
    hostClosePage(p);
    unload();
    EXPECT_EQ(hostModeCount(), 0);
}

TEST_F(Module, EngineWithoutEntriesShowsOneErrorBoxPerEntry) {
    useengine(fakenone);
    addplanet("Moon", 1737400);
    addvessel("Lander", "QVLander", 0, 0, 10);
    load();
    std::string box = "Error!|dravost\\dravost.dll error";
    EXPECT_EQ(messages(), (std::vector<std::string>{box, box, box, box}));
    step();
    EXPECT_EQ(line(11), "Calc count=0/0");
}

TEST_F(Module, EngineWithoutFuncsIsUsedButHltDoesNothing) {
    useengine(fakenofuncs);
    addplanet("Moon", 1737400);
    addvessel("Lander", "QVLander", 0, 0, 10);
    load();
    bindfake();
    EXPECT_EQ(messages(), std::vector<std::string>{"Error!|dravost\\dravost.dll error"});
    ASSERT_EQ(callcount(), 1);
    EXPECT_EQ(call(0).kind, 'i');  // initqv runs once, right after binding
    pushanswer(answer(contact_status::unchanged, 0, 0, 0, 7, 3));
    step();
    ASSERT_EQ(callcount(), 3);
    EXPECT_EQ(call(1).kind, 's');
    EXPECT_EQ(call(2).kind, 'm');
    MFD* p = hostOpenPage("3D Surface", 0, 256, 256, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->ConsumeButton(0, PANEL_MOUSE_LBDOWN));
    hostClosePage(p);
    EXPECT_EQ(callcount(), 3);
    EXPECT_EQ(line(11), "Calc count=7/3");
}

TEST_F(Module, ReportsItsVersionFromItsDateAsYymmdd) {
    useengine(fakefull);
    load();
    EXPECT_EQ(hostModuleVersion(), 50206);  // read by InitLib, as the simulator logs it
    void* self = library_open(QUARVEL_PLUGIN_PATH);  // the loaded module: one more reference
    ASSERT_NE(self, nullptr);
    auto version = reinterpret_cast<int (*)()>(library_entry(self, "GetModuleVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version(), 50206);
    library_close(self);
}

}  // namespace
