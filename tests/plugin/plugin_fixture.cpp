// The plug-in tests' scratch simulator folder (see plugin_fixture.h).
#include "plugin_fixture.h"

#include <cstring>
#include <filesystem>

#include "dravost/paths.h"
#include "system_path.h"

namespace fs = std::filesystem;

const char* const built_plugin = QV_BUILT_PLUGIN;
const char* const built_engine = QV_BUILT_ENGINE;
const char* const fake_full = QV_FAKE_FULL;
const char* const fake_no_funcs = QV_FAKE_NOFUNCS;
const char* const fake_none = QV_FAKE_NONE;

// For example, "setfor_maincall" gives the folder fake_without_setfor_maincall under QV_FAKE_ROOT.
// Every variant has the same file name, which use_engine copies under the engine's name.
std::string fake_without(const std::string& missing) {
    return std::string(QV_FAKE_ROOT) + "/fake_without_" + missing + "/" + QV_FAKE_FILE_NAME;
}

namespace {
// Stands in for the shown message box: it ignores caption and text, shows nothing and answers 1.
int quiet_box(const char*, const char*) { return 1; }
}  // namespace

// The world and the message log are reset before the plug-in is copied. copy_file without options
// throws if the target already exists, so the plug-in must not yet lie in the folder.
void PluginRun::SetUp() {
    qvhost::reset_world();
    qvhost::clear_messages();
    qvhost::set_message_box_handler(quiet_box);
    const fs::path plugin = system_path(QUARVEL_PLUGIN_PATH);
    fs::create_directories(plugin.parent_path());
    fs::copy_file(built_plugin, plugin);
}

// unload runs while quiet_box is still the handler, so a box raised during unloading is not shown.
void PluginRun::TearDown() {
    unload();
    qvhost::set_message_box_handler(nullptr);
}

// overwrite_existing lets a test replace the engine its fixture already placed, as
// HltEndsTheProcessThroughTheEngine does over Page's fake_full.
void PluginRun::use_engine(const char* built) {
    const fs::path engine = system_path(DRAVOST_LIBRARY_PATH);
    fs::create_directories(engine.parent_path());
    fs::copy_file(built, engine, fs::copy_options::overwrite_existing);
}

// The manifest lists the surface names in the given order, each ending in "\r\n". It is written
// after their definition files.
void PluginRun::write_surfaces(const std::string& settings, const std::string& planet,
                               const std::vector<std::pair<std::string, std::string>>& surfaces) {
    sim.write(DRAVOST_SETTINGS_PATH, settings);
    const std::string folder = dravost::planet_folder(planet);
    std::string manifest;
    for (const auto& s : surfaces) {
        manifest += s.first + "\r\n";
        sim.write(dravost::definition_path(folder, s.first), s.second);
    }
    sim.write(dravost::manifest_path(folder), manifest);
}

void PluginRun::load() { ASSERT_TRUE(qvhost::load_module(QUARVEL_PLUGIN_PATH)); }

// The test's own reference to the fake is closed before the module unloads. fake is then set to
// null, so a later call, such as TearDown's after a test's own unload, does not close it again.
void PluginRun::unload() {
    if (fake) library_close(fake);
    fake = nullptr;
    qvhost::unload_module();
}

// At most name_length - 1 bytes go into the zeroed record, so the last byte stays a terminator.
// The 1.62 gravity and the origin position are the same for every planet.
int PluginRun::add_planet(const char* name, double radius) {
    qvhost::planet_record p{};
    std::strncpy(p.name, name, qvhost::name_length - 1);
    p.radius = radius;
    p.gpos = VECTOR3{0, 0, 0};
    p.gravity = 1.62;
    return qvhost::add_planet(p);
}

// cogelev 2, size 8 and touchdown points 2 below the centre are the values the tests expect while
// no answer has been applied (size 8, td[1].y of -2).
int PluginRun::add_vessel(const char* name, const char* cls, double lon, double lat, double alt) {
    qvhost::vessel_record v{};
    std::strncpy(v.name, name, qvhost::name_length - 1);
    v.has_class = cls != nullptr;
    if (cls) std::strncpy(v.class_name, cls, qvhost::name_length - 1);
    v.planet = 0;
    v.cogelev = 2;
    v.size = 8;
    v.lon = lon;
    v.lat = lat;
    v.alt = alt;
    v.td[0] = VECTOR3{0, -2, 8};
    v.td[1] = VECTOR3{-3.5, -2, -3};
    v.td[2] = VECTOR3{3.5, -2, -3};
    return qvhost::add_vessel(v);
}

// If several vessels match the focus, the last one is used; if none does, -1 is passed. repaint's
// count of drawn texts is read before close_page. The result is empty when the page does not open.
std::vector<hosttext> PluginRun::draw_page() {
    std::vector<hosttext> texts;
    int focus = -1;
    for (int i = 0; i < qvhost::vessel_count(); ++i)
        if (qvhost::vessel_handle(i) == oapiGetFocusObject()) focus = i;
    MFD* p = qvhost::open_page("3D Surface", 0, 256, 256, focus);
    if (!p) return texts;
    int n = qvhost::repaint(p);
    for (int i = 0; i < n; ++i) texts.push_back(qvhost::drawn_text_at(i));
    qvhost::close_page(p);
    return texts;
}

// Each call opens and draws a fresh page and matches by position, not order. Line n lies at x 10,
// y 16 * n, so for n from 1 to 12 the title never matches.
std::string PluginRun::line(int n) {
    for (const hosttext& t : draw_page())
        if (t.y == 16 * n && t.x == 10) return t.text;
    return "";
}

// Opening the path the plug-in already loaded reaches the same loaded module, so the log read
// through fake is the one the plug-in's calls fill.
void PluginRun::bind_fake() {
    fake = library_open(DRAVOST_LIBRARY_PATH);  // the plug-in loaded it: this adds a reference
    ASSERT_NE(fake, nullptr);
}

int PluginRun::call_count() { return reinterpret_cast<fake_call_count_fn>(library_entry(fake, "fake_call_count"))(); }

const fake_call_record& PluginRun::call(int i) {
    return *reinterpret_cast<fake_call_fn>(library_entry(fake, "fake_call"))(i);
}

void PluginRun::push_answer(const mainrestyp& a) {
    reinterpret_cast<fake_push_answer_fn>(library_entry(fake, "fake_push_answer"))(&a);
}

void PluginRun::set_class_points(const tdsettyp& td) {
    reinterpret_cast<fake_set_class_points_fn>(library_entry(fake, "fake_set_class_points"))(&td);
}

int PluginRun::ground_handovers() {
    return reinterpret_cast<fake_ground_handovers_fn>(library_entry(fake, "fake_ground_handovers"))();
}

ground_elevation_fn PluginRun::handed_ground() {
    return reinterpret_cast<fake_handed_ground_fn>(library_entry(fake, "fake_handed_ground"))();
}

// The unnamed fields stay zero from a{}. The three touchdown points keep the x and z of
// add_vessel's points and share the single height tdy.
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
