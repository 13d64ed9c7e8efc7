// The plug-in tests' scratch simulator folder (see plugin_fixture.h).
#include "plugin_fixture.h"

#include <cstring>
#include <filesystem>

#include "system_path.h"

namespace fs = std::filesystem;

const char* const builtplugin = QV_BUILT_PLUGIN;
const char* const builtengine = QV_BUILT_ENGINE;
const char* const fakefull = QV_FAKE_FULL;
const char* const fakenofuncs = QV_FAKE_NOFUNCS;
const char* const fakenone = QV_FAKE_NONE;

namespace {
int quietbox(const char*, const char*) { return 1; }
}  // namespace

void PluginRun::SetUp() {
    hostResetWorld();
    hostClearMessages();
    hostSetMessageBoxHandler(quietbox);
    const fs::path plugin = system_path(QUARVEL_PLUGIN_PATH);
    fs::create_directories(plugin.parent_path());
    fs::copy_file(builtplugin, plugin);
}

void PluginRun::TearDown() {
    unload();
    hostSetMessageBoxHandler(nullptr);
}

void PluginRun::useengine(const char* built) {
    const fs::path engine = system_path(DRAVOST_LIBRARY_PATH);
    fs::create_directories(engine.parent_path());
    fs::copy_file(built, engine, fs::copy_options::overwrite_existing);
}

void PluginRun::load() { ASSERT_TRUE(hostLoadModule(QUARVEL_PLUGIN_PATH)); }

void PluginRun::unload() {
    if (fake) library_close(fake);
    fake = nullptr;
    hostUnloadModule();
}

int PluginRun::addplanet(const char* name, double radius) {
    hostplanet p{};
    std::strncpy(p.name, name, hostnamelen - 1);
    p.radius = radius;
    p.gpos = VECTOR3{0, 0, 0};
    p.gravity = 1.62;
    return hostAddPlanet(p);
}

int PluginRun::addvessel(const char* name, const char* cls, double lon, double lat, double alt) {
    hostvessel v{};
    std::strncpy(v.name, name, hostnamelen - 1);
    v.hasclass = cls != nullptr;
    if (cls) std::strncpy(v.classname, cls, hostnamelen - 1);
    v.planet = 0;
    v.cogelev = 2;
    v.size = 8;
    v.lon = lon;
    v.lat = lat;
    v.alt = alt;
    v.td[0] = VECTOR3{0, -2, 8};
    v.td[1] = VECTOR3{-3.5, -2, -3};
    v.td[2] = VECTOR3{3.5, -2, -3};
    return hostAddVessel(v);
}

std::vector<hosttext> PluginRun::drawpage() {
    std::vector<hosttext> texts;
    int focus = -1;
    for (int i = 0; i < hostVesselCount(); ++i)
        if (hostVesselHandle(i) == oapiGetFocusObject()) focus = i;
    MFD* p = hostOpenPage("3D Surface", 0, 256, 256, focus);
    if (!p) return texts;
    int n = hostRepaint(p);
    for (int i = 0; i < n; ++i) texts.push_back(hostDrawn(i));
    hostClosePage(p);
    return texts;
}

std::string PluginRun::line(int n) {
    for (const hosttext& t : drawpage())
        if (t.y == 16 * n && t.x == 10) return t.text;
    return "";
}

void PluginRun::bindfake() {
    fake = library_open(DRAVOST_LIBRARY_PATH);  // the plug-in loaded it: this adds a reference
    ASSERT_NE(fake, nullptr);
}

int PluginRun::callcount() { return reinterpret_cast<fake_callcount_fn>(library_entry(fake, "fake_callcount"))(); }

const fakecall& PluginRun::call(int i) { return *reinterpret_cast<fake_call_fn>(library_entry(fake, "fake_call"))(i); }

void PluginRun::pushanswer(const mainrestyp& a) {
    reinterpret_cast<fake_pushanswer_fn>(library_entry(fake, "fake_pushanswer"))(&a);
}

void PluginRun::settd(const tdsettyp& td) { reinterpret_cast<fake_settd_fn>(library_entry(fake, "fake_settd"))(&td); }

mainrestyp answer(int32_t status, double restalt, double newsize, double cogelev, int32_t tests, int32_t patches,
                  double tdy) {
    mainrestyp a{};
    a.status = status;
    a.restalt = restalt;
    a.newsize = newsize;
    a.cogelev = cogelev;
    a.tests = tests;
    a.patches = patches;
    a.td[0] = v3typ{0, tdy, 8};
    a.td[1] = v3typ{-3.5, tdy, -3};
    a.td[2] = v3typ{3.5, tdy, -3};
    return a;
}
