// The test host: an executable built like the simulator (Microsoft's C++ ABI,
// exporting the simulator's interface under its decorated names) that runs the
// plug-in built for the simulator the way the simulator does, from a folder laid
// out like the simulator's: it loads Modules\Plugin\Quarvel.dll (whose glue calls
// InitLib, which calls InitModule), runs frames of pre-step, world update and
// post-step over three vessels, opens the "3D Surface" page through the mode's
// message procedure, drives the page through its function table by the simulator's
// slot numbers and deletes it there, runs a carrier with a deck and a rider on it
// (carrier_session.h), and unloads the plug-in. Built for x64 it also runs two
// vessels whose handles share their low 32 bits (twin_handles.h). It is built
// twice: as today's simulator (HOST_GROUND_FUNCTIONS 1), which exports
// oapiGetAltitude and oapiSurfaceElevation and gives its vessels a ground hundreds
// of metres above or below the mean radius, and as an older one, which has none of
// this; the plug-in must load and step in both, and make the same vessels rest at
// the same heights above their ground. Each check is printed; the exit code is 1
// when one failed.
#include <malloc.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "metafile_texts.h"
#include "carrier_session.h"
#include "function_table.h"
#include "ground.h"
#include "host_checks.h"
#include "host_world.h"
#include "mfd2.h"
#include "twin_handles.h"

namespace {

constexpr int page_width = 256, page_height = 200;

// The ground under the lander and under the rover: today's simulator has ground
// data; for an older one every body is its mean sphere.
#if HOST_GROUND_FUNCTIONS
constexpr double lander_ground = 412.5, rover_ground = -230.25;
#else
constexpr double lander_ground = 0, rover_ground = 0;
#endif

// A vessel standing on its ground.
host_vessel on_ground(host_vessel v, double ground) {
    v.ground = ground;
    v.alt += ground;
    return v;
}

// The sample Moon of the release folder: a pad 3 m high at 0 N 0 E.
void build_world() {
    strncpy(host.planet.name, "Moon", sizeof host.planet.name - 1);
    host.planet.radius = 1737400;
    host.planet.gpos = VECTOR3{{3.8e8, -1.2e8, 2.5e7}};
    host_vessel lander = host_make_vessel("Lander", "QVLander", 2, 8, 0.0001648894310841, 0.0000659557724336);
    lander.heading = 0.3;
    lander.aoa = 0.02;
    host_add_vessel(on_ground(lander, lander_ground));
    host_add_vessel(
        on_ground(host_make_vessel("Rover", "QVRover", 1.5, 6, 0.0019786731730084, 0.0000659557724336), rover_ground));
    host_add_vessel(host_make_vessel("Probe", nullptr, 1, 4, 1, 1));
    host.focus = 0;
    host.camdist = 40;
}

// The executable has oapiGetAltitude and oapiSurfaceElevation under the
// simulator's decorated names exactly when it plays today's simulator.
void check_ground_export() {
    const char* const names[] = {oapi_get_altitude_name, oapi_surface_elevation_name};
    for (const char* name : names) {
        FARPROC found = GetProcAddress(GetModuleHandleA(nullptr), name);
#if HOST_GROUND_FUNCTIONS
        check(found != nullptr, "today's simulator: the executable exports %s", name);
#else
        check(found == nullptr, "an older simulator: the executable has no %s", name);
#endif
    }
}

void load_plugin(HMODULE& plugin) {
    plugin = LoadLibraryA("Modules\\Plugin\\Quarvel.dll");
    check(plugin != nullptr, "the plug-in loads with its imports bound to the executable");
    if (!plugin) return;
    check(host.initlib_module == reinterpret_cast<HINSTANCE>(plugin), "its glue called InitLib with its module handle");
    check_text(host.date_text, "Feb  6 2005", "GetModuleVersion asked Date2Int about");
    check(host.module_version == 50206, "GetModuleVersion as InitLib read it: %d", host.module_version);
    check(host.mode_count == 1 && host.modes[0].registered, "InitModule registered one page mode");
    check_text(host.modes[0].name, "3D Surface", "the mode's name");
    check(host.modes[0].key == 0x26, "the mode's key: 0x%lx", host.modes[0].key);
    check(GetModuleHandleA("dravost.dll") != nullptr, "InitModule loaded the engine");
}

void check_steps(HMODULE plugin) {
    const host_vessel& lander = host.vessels[0];
    host_run_frame(plugin, 1, false);
    check(lander.tdsets == 1 && lander.sizesets == 1, "frame 1: the lander over the pad got new points and size");
    for (int k = 0; k < 3; ++k) check(lander.td[k].y == -2.5, "frame 1: its point %d lowered by ugvspd: y = %g", k + 1, lander.td[k].y);
    check(lander.size == 8.5, "frame 1: its size: %g", lander.size);
    check(fabs(host.camdist - 40) < 1e-9, "the camera stays at its distance: %g", host.camdist);

    host_run_frame(plugin, 2, true);  // a host that also calls opcTimestep steps once
    check(lander.tdsets == 2 && lander.td[0].y == -3.0, "frame 2 with opcTimestep too: one step, y = %g", lander.td[0].y);
    for (int frame = 3; frame <= 8; ++frame) host_run_frame(plugin, frame, false);
    check(lander.tdsets == 6 && lander.td[2].y == -5.0 && lander.size == 11,
          "at rest on the pad after 6 new points: %d sets, y = %g, size %g", lander.tdsets, lander.td[2].y, lander.size);
    check(lander.alt == lander_ground + 5, "the lander's origin stands 3 + 2 m above the ground at %g: %g",
          lander_ground, lander.alt);
    check(host.vessels[1].tdsets == 0 && host.vessels[1].td[0].y == -1.5, "the rover beside the pad keeps its points");
    check(host.vessels[1].alt == rover_ground + 1.5, "the rover stands 1.5 m above the ground at %g: %g", rover_ground,
          host.vessels[1].alt);
    check(host.vessels[2].tdsets == 0 && host.vessels[2].sizesets == 0, "the probe without a class keeps its points and size");
    check(fabs(host.camdist - 40) < 1e-9, "the camera is still at its distance: %g", host.camdist);
#if HOST_GROUND_FUNCTIONS
    check(host.ground_calls == 8 * 3, "the plug-in asked for each vessel's altitude above the ground in each frame: %d",
          host.ground_calls);
#endif
}

// The page's texts of one repaint through slot 1, the title at y 0 and line n at 16 n.
struct page_texts {
    hosttext texts[32];
    int count;
    const char* line(int n) const {
        for (int i = 0; i < count; ++i)
            if (texts[i].x == 10 && texts[i].y == 16 * n) return texts[i].text;
        return nullptr;
    }
};

// The texts of the last repaint (kept off the stack: frames stay under 4 KB, for
// which no stack probe is linked).
page_texts last_repaint;

const page_texts& repaint(MFD* page) {
    HDC dc = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    table_entry<update_fn>(page, slot_update)(page, dc);
    HENHMETAFILE drawn = CloseEnhMetaFile(dc);
    last_repaint.count = read_drawn_texts(drawn, last_repaint.texts, 32);
    DeleteEnhMetaFile(drawn);
    return last_repaint;
}

MFD* open_page() {
    const host_mode& mode = host.modes[0];
    VESSEL* vessel = host.vessels[0].iface;
    MFDMODESPECEX spec{const_cast<char*>(mode.name), mode.key, nullptr, mode.msgproc};
    MFDMODEOPENSPEC open{page_width, page_height, &spec};
    intptr_t made = mode.msgproc(OAPI_MSG_MFD_OPENEDEX, 0, reinterpret_cast<WPARAM>(&open),
                                 reinterpret_cast<LPARAM>(vessel));
    check(made == 0, "the newer open message makes no page");
    made = mode.msgproc(OAPI_MSG_MFD_OPENED, 0, MAKEWPARAM(page_width, page_height), reinterpret_cast<LPARAM>(vessel));
    auto page = reinterpret_cast<MFD*>(made);
    if (!check(page != nullptr, "the open message makes a page")) return nullptr;

    check(host.pages.constructed == page && host.pages.width == page_width && host.pages.height == page_height &&
              host.pages.vessel == vessel,
          "the page's constructor passed itself, the display's size and the vessel to MFD's");
    const char* bytes = reinterpret_cast<const char*>(page);
    DWORD w, h;
    VESSEL* pv;
    memcpy(&w, bytes + mfd_offset_width, sizeof w);
    memcpy(&h, bytes + mfd_offset_height, sizeof h);
    memcpy(&pv, bytes + mfd_offset_vessel, sizeof pv);
    check(w == page_width && h == page_height && pv == vessel, "W, H and pV at offsets %d, %d and %d",
          mfd_offset_width, mfd_offset_height, mfd_offset_vessel);
    check(_msize(page) >= mfd_size, "the page's memory holds MFD's %d bytes: %u", mfd_size,
          static_cast<unsigned>(_msize(page)));
    check(dynamic_cast<MFD2*>(page) == nullptr, "dynamic_cast to the newer page class answers none");
    check(dynamic_cast<void*>(page) == page, "dynamic_cast to the whole object finds the page");
    // What the executable writes into every page it gets.
    DWORD cell[2] = {10, 16};
    void* instrument = &host;
    memcpy(const_cast<char*>(bytes) + mfd_offset_cw, cell, 8);
    memcpy(const_cast<char*>(bytes) + mfd_offset_instrument, &instrument, sizeof instrument);
    table_entry<recall_status_fn>(page, slot_recall_status)(page);
    check(host.pages.base_page == page && host.pages.base_slot == slot_recall_status, "slot 10 is MFD's RecallStatus");
    return page;
}

void check_page_drawing(MFD* page) {
    const page_texts& p = repaint(page);
    check(host.pages.title_page == page, "Update drew its title through MFD::Title on itself");
    check_text(host.pages.title, "3D Surface: Moon", "title");
    // The elevation is the pad's top plus the COG elevation, above the mean radius
    // like the altitude: the lines stay consistent whatever the ground.
    char elevation[32], sphere_level[48];
    snprintf(elevation, sizeof elevation, "Elevation=%.2f", lander_ground + 5);
    snprintf(sphere_level, sizeof sphere_level, "Altitude sphere level=%.2f", lander_ground + 3);
    const char* expected[] = {nullptr,
                              "You're in Lander (QVLander)",
                              elevation,
                              "Longitude=0.00",
                              "Latitude=0.00",
                              sphere_level,
                              "Altitude ground level=0.00",
                              "Heading=17.2",
                              "Pitch=0.0",
                              "Bank=0.0",
                              "AOA=1.1",
                              "Calc count=2/6"};  // the lander's tests of the pad's 2 triangles; 6 patches
    char what[32];
    for (int n = 1; n <= 11; ++n) {
        snprintf(what, sizeof what, "line %d", n);
        check_text(p.line(n), expected[n], what);
    }
    check(p.line(12) == nullptr && p.count == 12, "no line 12 while save mode is off; %d texts", p.count);
}

void check_buttons(MFD* page) {
    auto label = table_entry<button_label_fn>(page, slot_button_label);
    check_text(label(page, 0), "HLT", "slot 5, button 0");
    check_text(label(page, 1), "SAV", "slot 5, button 1");
    check(label(page, 2) == nullptr, "slot 5, button 2: none");

    auto menu_of = table_entry<button_menu_fn>(page, slot_button_menu);
    check(menu_of(page, nullptr) == 2, "slot 6 without an out-parameter: 2");
    const MFDBUTTONMENU* menu = nullptr;
    check(menu_of(page, &menu) == 2 && menu != nullptr, "slot 6: a menu of 2");
    if (menu) {
        // The simulator reads packed entries menu_stride bytes apart (9 on x86, 17 on
        // x64), line1 first, then line2 and selchar.
        const char* raw = reinterpret_cast<const char*>(menu);
        const char* texts[4];
        for (int e = 0; e < 2; ++e) {
            memcpy(&texts[2 * e], raw + e * menu_stride, sizeof texts[0]);
            memcpy(&texts[2 * e + 1], raw + e * menu_stride + menu_offset_line2, sizeof texts[0]);
        }
        check_text(texts[0], "Quick Orbiter shutdown", "menu entry 1");
        check(texts[1] == nullptr && raw[menu_offset_selchar] == 'Q', "menu entry 1: no second line, key Q");
        check_text(texts[2], "Save mode switch", "menu entry 2");
        check(texts[3] == nullptr && raw[menu_stride + menu_offset_selchar] == 'S',
              "menu entry 2: no second line, key S");
    }

    auto press = table_entry<consume_button_fn>(page, slot_consume_button);
    check(!press(page, 1, PANEL_MOUSE_LBUP), "slot 4, SAV released: not consumed");
    check(press(page, 1, PANEL_MOUSE_LBDOWN), "slot 4, SAV pressed: consumed");
    check_text(repaint(page).line(12), "Save mode on", "line 12 after SAV");
    check(press(page, 1, PANEL_MOUSE_LBDOWN) && repaint(page).line(12) == nullptr, "SAV again: save mode off");

    // The defaults the page keeps are the executable's, in their slots.
    check(!table_entry<consume_key_buffered_fn>(page, slot_consume_key_buffered)(page, 0x1E) &&
              host.pages.base_page == page && host.pages.base_slot == slot_consume_key_buffered &&
              host.pages.base_argument == 0x1E,
          "slot 2 is MFD's ConsumeKeyBuffered");
    char kstate[256] = {};
    check(!table_entry<consume_key_immediate_fn>(page, slot_consume_key_immediate)(page, kstate) &&
              host.pages.base_slot == slot_consume_key_immediate &&
              host.pages.base_argument == reinterpret_cast<uintptr_t>(kstate),
          "slot 3 is MFD's ConsumeKeyImmediate");
    FILEHANDLE scn = &kstate;
    table_entry<write_status_fn>(page, slot_write_status)(page, scn);
    check(host.pages.base_slot == slot_write_status && host.pages.base_argument == reinterpret_cast<uintptr_t>(scn),
          "slot 7 is MFD's WriteStatus");
    table_entry<read_status_fn>(page, slot_read_status)(page, scn);
    check(host.pages.base_slot == slot_read_status, "slot 8 is MFD's ReadStatus");
}

void close_page(MFD* page) {
    table_entry<store_status_fn>(page, slot_store_status)(page);
    check(host.pages.base_page == page && host.pages.base_slot == slot_store_status, "slot 9 is MFD's StoreStatus");
    host.modes[0].msgproc(OAPI_MSG_MFD_CLOSED, 0, 0, 0);
    table_entry<deleting_destructor_fn>(page, slot_destructor)(page, 1);
    check(host.pages.destroyed == page && host.pages.destructions == 1, "slot 0 deleted the page through MFD's destructor");
}

int run_host() {
    build_world();
    check_ground_export();
    HMODULE plugin = nullptr;
    load_plugin(plugin);
    if (plugin) {
        check(GetProcAddress(plugin, "opcPreStep") == nullptr, "the plug-in steps after the update, not before");
        check_steps(plugin);
        if (MFD* page = open_page()) {
            check_page_drawing(page);
            check_buttons(page);
            close_page(page);
        }
        int frame = 9;
#if defined(_WIN64)
        frame = check_twin_handles(plugin, frame);
#endif
        check_carrier_session(plugin, frame);
        int mode_id = host.modes[0].id;
        check(FreeLibrary(plugin) != 0, "the plug-in unloads");
        check(host.unregistered_id == mode_id && !host.modes[0].registered, "ExitModule unregistered mode %d", mode_id);
        check(GetModuleHandleA("Quarvel.dll") == nullptr, "the plug-in is gone");
        check(GetModuleHandleA("dravost.dll") == nullptr, "ExitModule unloaded the engine");
    }
    check(host.stray_calls == 0, "every call came with an object or handle the host handed out (%d did not)",
          host.stray_calls);
    return check_summary();
}

}  // namespace

// The executable's entry point: there is no C runtime start-up.
extern "C" void __cdecl host_start() { ExitProcess(run_host() ? 1 : 0); }
