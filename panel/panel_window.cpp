// The control panel's window (see panel_window.h): the controls in creation order
// with their texts, places and sizes, and the events that run the panel's actions.
#include "panel_window.h"

#include "panel_state.h"
#include "settings_file.h"
#include "simulator_bases.h"
#include "surface_lists.h"
#include "ui/ui.h"

namespace qvcontrol {

namespace {

// The controls in creation order; `slot` names where the panel keeps the ones its
// actions use. Parents refer to the four group boxes by their own slots.
enum parent_group { main_form, options, controls, meshes, bases };

// One row of the creation table: the kind, the parent group, the text, the place within the
// parent, and where to store the made control (null for controls that are only created).
struct control_def {
    ui::control_kind kind;
    parent_group parent;
    const char* text;
    ui::rect place;
    ui::control* slot;
};

void create_controls() {
    panel_controls& c = panel.controls;
    // Indexed by parent_group. main_form holds the form from the start, and each group box's row
    // stores its handle here. So every group box row must come before the rows it parents:
    // Options, for example, is written before the labels that read group[options].
    ui::control group[5] = {c.form, -1, -1, -1, -1};
    // Labels pair with edit boxes by height, not by row order. Underground vspeed coefficient at y
    // 23 sits by EditBox1 at y 20, and Collision accuracy at y 93 sits by EditBox4 at y 90.
    const control_def defs[] = {
        {ui::control_kind::group_box, main_form, "Options", {3, 332, 307, 164}, &group[options]},
        {ui::control_kind::label, options, "Implementation", {7, 47, 103, 16}, nullptr},
        {ui::control_kind::label, options, "Altitude limit", {7, 71, 58, 16}, nullptr},
        {ui::control_kind::label, options, "Underground vspeed coefficient", {7, 23, 161, 16}, nullptr},
        {ui::control_kind::label, options, "Config directory", {7, 117, 79, 16}, nullptr},
        {ui::control_kind::label, options, "Collision accuracy", {7, 93, 93, 16}, nullptr},
        {ui::control_kind::edit_box, options, "EditBox1", {172, 20, 120, 20}, &c.edit_boxes[0]},
        {ui::control_kind::edit_box, options, "EditBox2", {172, 45, 120, 20}, &c.edit_boxes[1]},
        {ui::control_kind::edit_box, options, "EditBox3", {172, 67, 120, 20}, &c.edit_boxes[2]},
        {ui::control_kind::edit_box, options, "EditBox4", {172, 90, 120, 20}, &c.edit_boxes[3]},
        {ui::control_kind::edit_box, options, "EditBox5", {172, 113, 120, 20}, &c.edit_boxes[4]},
        {ui::control_kind::button, options, "Save", {221, 140, 71, 16}, &c.save},
        {ui::control_kind::check_box, options, "Check Limit", {90, 140, 72, 16}, &c.check_limit},
        {ui::control_kind::check_box, options, "Tilting", {168, 140, 48, 16}, &c.tilting},
        {ui::control_kind::check_box, options, "Sphere Lock", {6, 140, 83, 16}, &c.sphere_lock},
        {ui::control_kind::group_box, main_form, "Controls", {314, 332, 213, 164}, &group[controls]},
        {ui::control_kind::button, controls, "Exit", {6, 142, 201, 16}, &c.exit_button},
        {ui::control_kind::group_box, main_form, planet_surfaces_caption, {3, 0, 524, 331}, &group[meshes]},
        {ui::control_kind::label, meshes, "Active", {47, 11, 35, 16}, nullptr},
        {ui::control_kind::label, meshes, "Inactive", {239, 12, 43, 14}, nullptr},
        {ui::control_kind::label, meshes, "Planet (Asteroid (Whatever) )", {372, 11, 147, 16}, nullptr},
        {ui::control_kind::raised_panel, meshes, "", {352, 13, 6, 312}, nullptr},
        {ui::control_kind::list_box, meshes, "", {370, 26, 145, 301}, &c.planet_list},
        {ui::control_kind::list_box, meshes, "", {190, 25, 150, 300}, &c.inactive_list},
        {ui::control_kind::list_box, meshes, "", {4, 26, 150, 300}, &c.active_list},
        {ui::control_kind::button, meshes, "-->", {157, 126, 30, 36}, &c.to_inactive},
        {ui::control_kind::button, meshes, "<--", {157, 163, 30, 36}, &c.to_active},
        // The simulator's own bases, made solid by qvbase's run, a column of its own.
        {ui::control_kind::group_box, main_form, "Simulator bases", {531, 0, 256, 496}, &group[bases]},
        {ui::control_kind::radio_button, bases, "All planets", {8, 16, 100, 16}, &c.all_planets},
        {ui::control_kind::radio_button, bases, "The planet shown", {112, 16, 136, 16}, &c.planet_shown},
        {ui::control_kind::button, bases, "Make bases solid", {8, 36, 118, 20}, &c.make_solid},
        {ui::control_kind::button, bases, "Remove base surfaces", {130, 36, 118, 20}, &c.remove_bases},
        {ui::control_kind::report_box, bases, bases_hint, {8, 62, 240, 426}, &c.report},
    };
    // Controls are made strictly in array order, each under the handle its parent group holds at
    // that moment.
    for (const control_def& d : defs) {
        ui::control made = ui::add_control(d.kind, group[d.parent], d.text, d.place);
        // Only rows with a slot keep their handle in panel.controls; the labels and the divider
        // are dropped.
        if (d.slot) *d.slot = made;
    }
    // The group array is local and ends with this function, so the surfaces group box is copied
    // into panel.controls for later use.
    c.meshes_group = group[meshes];
}

// Events. The number boxes store their whole text read as a number; the cfgdir box its
// text as it stands; the check boxes their state after the click has toggled it.
void ugvspd_changed() { panel.settings.ugvspd = read_number_box(ui::text(panel.controls.edit_boxes[0])); }
void implement_changed() { panel.settings.implement = read_number_box(ui::text(panel.controls.edit_boxes[1])); }
void altlimit_changed() { panel.settings.altlimit = read_number_box(ui::text(panel.controls.edit_boxes[2])); }
void acceps_changed() { panel.settings.acceps = read_number_box(ui::text(panel.controls.edit_boxes[3])); }
void cfgdir_changed() { panel.settings.cfgdir = ui::text(panel.controls.edit_boxes[4]); }
void spherelock_clicked() { panel.settings.spherelock = ui::is_checked(panel.controls.sphere_lock); }
void tilting_clicked() { panel.settings.vtilt = ui::is_checked(panel.controls.tilting); }
void checklimit_clicked() { panel.settings.checklimit = ui::is_checked(panel.controls.check_limit); }
void save_clicked() { save_settings(); }
void planet_chosen() { show_planet(); }
void to_active_clicked() { move_surface(move_direction::to_active); }
void to_inactive_clicked() { move_surface(move_direction::to_inactive); }
void make_solid_clicked() { run_bases(base_action::make_solid); }
void remove_bases_clicked() { run_bases(base_action::remove); }
// Ends at once; nothing is saved (each move has already written its manifest).
void exit_clicked() { ui::exit_program(0); }

void attach_events() {
    const panel_controls& c = panel.controls;
    // The edit boxes, the three lists and the report take the window background, set before any
    // handler is attached.
    for (int i = 0; i < 5; ++i) ui::set_background(c.edit_boxes[i], ui::background::window);
    ui::set_background(c.planet_list, ui::background::window);
    ui::set_background(c.inactive_list, ui::background::window);
    ui::set_background(c.active_list, ui::background::window);
    ui::set_background(c.report, ui::background::window);
    // The radio pair starts with All planets chosen.
    ui::set_checked(c.all_planets, true);

    // Handlers are bound once here. The edit boxes fire on change, the planet list fires on
    // selection change, and the rest fire on click.
    ui::on_click(c.exit_button, exit_clicked);
    ui::on_change(c.edit_boxes[0], ugvspd_changed);
    ui::on_selection_change(c.planet_list, planet_chosen);
    ui::on_change(c.edit_boxes[1], implement_changed);
    ui::on_change(c.edit_boxes[2], altlimit_changed);
    ui::on_change(c.edit_boxes[3], acceps_changed);
    ui::on_change(c.edit_boxes[4], cfgdir_changed);
    ui::on_click(c.to_inactive, to_inactive_clicked);
    ui::on_click(c.save, save_clicked);
    ui::on_click(c.check_limit, checklimit_clicked);
    ui::on_click(c.to_active, to_active_clicked);
    ui::on_click(c.tilting, tilting_clicked);
    ui::on_click(c.sphere_lock, spherelock_clicked);
    ui::on_click(c.make_solid, make_solid_clicked);
    ui::on_click(c.remove_bases, remove_bases_clicked);
}

}  // namespace

// The order is needed. The state is reset first. The form must exist before create_controls uses
// it as the main parent. load_settings runs only once every control and handler is in place.
void start_panel() {
    reset_panel();
    // The form's handle goes to panel.controls.form, which create_controls copies into
    // group[main_form].
    panel.controls.form = ui::make_form("Quarel Control", {194, 116, 790, 498}, "Arial", -11);
    create_controls();
    attach_events();
    load_settings();
}

// The message loop's return value becomes the process exit code through WinMain. Exit and the
// error report instead end the program directly, with 0 and 1.
int run_panel() {
    start_panel();
    return ui::run_message_loop(panel.controls.form);
}

}  // namespace qvcontrol
