// The control panel's window (see panel_window.h): the controls in creation order
// with their texts, places and sizes, and the events that run the panel's actions.
#include "panel_window.h"

#include "panel_state.h"
#include "settings_file.h"
#include "surface_lists.h"
#include "ui/ui.h"

namespace {

// The controls in creation order; `slot` names where the panel keeps the ones its
// actions use. Parents refer to the three group boxes by their own slots.
enum parentgroup { main_form, options, controls, meshes };

struct controldef {
    uikind kind;
    parentgroup parent;
    const char* text;
    uirect place;
    uictl* slot;
};

void create_controls() {
    panelcontrols& c = pnl.ui;
    uictl group[4] = {c.form, -1, -1, -1};
    const controldef defs[] = {
        {uikind::groupbox, main_form, "Options", {3, 332, 307, 164}, &group[options]},
        {uikind::label, options, "Implementation", {7, 47, 103, 16}, nullptr},
        {uikind::label, options, "Altitude limit", {7, 71, 58, 16}, nullptr},
        {uikind::label, options, "Underground vspeed coefficient", {7, 23, 161, 16}, nullptr},
        {uikind::label, options, "Config directory", {7, 117, 79, 16}, nullptr},
        {uikind::label, options, "Collision accuracy", {7, 93, 93, 16}, nullptr},
        {uikind::editbox, options, "EditBox1", {172, 20, 120, 20}, &c.editbox[0]},
        {uikind::editbox, options, "EditBox2", {172, 45, 120, 20}, &c.editbox[1]},
        {uikind::editbox, options, "EditBox3", {172, 67, 120, 20}, &c.editbox[2]},
        {uikind::editbox, options, "EditBox4", {172, 90, 120, 20}, &c.editbox[3]},
        {uikind::editbox, options, "EditBox5", {172, 113, 120, 20}, &c.editbox[4]},
        {uikind::button, options, "Save", {221, 140, 71, 16}, &c.save},
        {uikind::checkbox, options, "Check Limit", {90, 140, 72, 16}, &c.checklimit},
        {uikind::checkbox, options, "Tilting", {168, 140, 48, 16}, &c.tilting},
        {uikind::checkbox, options, "Sphere Lock", {6, 140, 83, 16}, &c.spherelock},
        {uikind::groupbox, main_form, "Controls", {314, 332, 213, 164}, &group[controls]},
        {uikind::button, controls, "Exit", {6, 142, 201, 16}, &c.exitbutton},
        {uikind::groupbox, main_form, "Meshes", {3, 0, 524, 331}, &group[meshes]},
        {uikind::label, meshes, "Active", {47, 11, 35, 16}, nullptr},
        {uikind::label, meshes, "Inactive", {239, 12, 43, 14}, nullptr},
        {uikind::label, meshes, "Planet (Asteroid (Whatever) )", {372, 11, 147, 16}, nullptr},
        {uikind::raisedpanel, meshes, "", {352, 13, 6, 312}, nullptr},
        {uikind::listbox, meshes, "", {370, 26, 145, 301}, &c.planetlist},
        {uikind::listbox, meshes, "", {190, 25, 150, 300}, &c.inactivelist},
        {uikind::listbox, meshes, "", {4, 26, 150, 300}, &c.activelist},
        {uikind::button, meshes, "-->", {157, 126, 30, 36}, &c.toinactive},
        {uikind::button, meshes, "<--", {157, 163, 30, 36}, &c.toactive},
    };
    for (const controldef& d : defs) {
        uictl made = ui_add(d.kind, group[d.parent], d.text, d.place);
        if (d.slot) *d.slot = made;
    }
}

// Events. The number boxes store their whole text read as a number; the cfgdir box its
// text as it stands; the check boxes their state after the click has toggled it.
void ugvspd_changed() { pnl.set.ugvspd = read_number_box(ui_text(pnl.ui.editbox[0])); }
void implement_changed() { pnl.set.implement = read_number_box(ui_text(pnl.ui.editbox[1])); }
void altlimit_changed() { pnl.set.altlimit = read_number_box(ui_text(pnl.ui.editbox[2])); }
void acceps_changed() { pnl.set.acceps = read_number_box(ui_text(pnl.ui.editbox[3])); }
void cfgdir_changed() { pnl.set.cfgdir = ui_text(pnl.ui.editbox[4]); }
void spherelock_clicked() { pnl.set.spherelock = ui_checked(pnl.ui.spherelock); }
void tilting_clicked() { pnl.set.vtilt = ui_checked(pnl.ui.tilting); }
void checklimit_clicked() { pnl.set.checklimit = ui_checked(pnl.ui.checklimit); }
void save_clicked() { save_settings(); }
void planet_chosen() { show_planet(); }
void to_active_clicked() { move_surface(movedir::to_active); }
void to_inactive_clicked() { move_surface(movedir::to_inactive); }
// Ends at once; nothing is saved (each move has already written its manifest).
void exit_clicked() { ui_exit(0); }

void attach_events() {
    const panelcontrols& c = pnl.ui;
    for (int i = 0; i < 5; ++i) ui_setcolor(c.editbox[i], uicolor::window);
    ui_setcolor(c.planetlist, uicolor::window);
    ui_setcolor(c.inactivelist, uicolor::window);
    ui_setcolor(c.activelist, uicolor::window);

    ui_onclick(c.exitbutton, exit_clicked);
    ui_onchange(c.editbox[0], ugvspd_changed);
    ui_onselchange(c.planetlist, planet_chosen);
    ui_onchange(c.editbox[1], implement_changed);
    ui_onchange(c.editbox[2], altlimit_changed);
    ui_onchange(c.editbox[3], acceps_changed);
    ui_onchange(c.editbox[4], cfgdir_changed);
    ui_onclick(c.toinactive, to_inactive_clicked);
    ui_onclick(c.save, save_clicked);
    ui_onclick(c.checklimit, checklimit_clicked);
    ui_onclick(c.toactive, to_active_clicked);
    ui_onclick(c.tilting, tilting_clicked);
    ui_onclick(c.spherelock, spherelock_clicked);
}

}  // namespace

void panel_start() {
    panel_reset();
    pnl.ui.form = ui_form("Quarel Control", {194, 116, 528, 498}, "Arial", -11);
    create_controls();
    attach_events();
    load_settings();
}

int panel_main() {
    panel_start();
    return ui_run(pnl.ui.form);
}
