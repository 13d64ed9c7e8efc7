// Load settings and save settings (see settings_file.h).
#include "settings_file.h"

#include "dravost/fpu_control.h"
#include "dravost/numbers.h"
#include "dravost/settings_keys.h"
#include "dravost/settings_text.h"
#include "dravost/text_ops.h"
#include "error_report.h"
#include "file_system.h"
#include "number_format.h"
#include "panel_folder.h"
#include "surface_lists.h"

namespace qvcontrol {

namespace key = dravost::settings_key;

const char* const settings_path = MAIN_FOLDER_FROM_PANEL DRAVOST_SETTINGS_PATH;

static std::string flag(bool on) { return on ? "1" : "0"; }

std::string settings_text(const panel_settings& s) {
    const char* eol = "\r\n";
    std::string t;
    t += std::string("{") + eol;
    t += std::string("Quarvel config file.") + eol;
    t += std::string("1 is true, 0 is false, all numbers is double, string without spaces.") + eol;
    t += std::string("}") + eol;
    t += eol;
    t += std::string("{General}") + eol;
    t += std::string(key::ugvspd) + "=" + format_setting_number(s.ugvspd) +
         "\t\t//Uprun coefficient ( [(m/ugvspd)/s]*(1/timewrap) - vertical speed of the vessel when underground)" +
         eol;
    t += std::string(key::cfgdir) + "=" + s.cfgdir + " \t//Config directory (Where collision cfg's, not dll, is stored)" + eol;
    t += std::string(key::acceps) + "=" + format_setting_number(s.acceps) +
         "\t\t//Collision accuracy (No influence on the performance - O-Core problems magnitude only)" + eol;
    t += std::string(key::altlimit) + "=" + format_setting_number(s.altlimit) +
         "\t\t//Altitude limit (No collisio calculations when you're above it)" + eol;
    t += eol;
    t += std::string("{Performance}") + eol;
    t += std::string(key::spherelock) + "=" + flag(s.spherelock) +
         "\t\t//Locks the sphere altitude (Cannot go below Orbiter's default sphere - removes a lot of bugs, "
         "but looks badly with irregular asteroids)" +
         eol;
    t += std::string(key::checklimit) + "=" + flag(s.checklimit) + "\t\t//OBSOLETE for engine 1" + eol;
    t += std::string(key::implement) + "=" + format_setting_number(s.implement) + "\t\t//Engine implementation" + eol;
    t += std::string(key::vtilt) + "=" + flag(s.vtilt) + "\t\t\t//Vessel tilting (4x performance slowdown & DG only)" + eol;
    return t;
}

double read_number_box(const std::string& text) {
    fpu_guard guard;
    return static_cast<double>(dravost::read_number(text));
}

// The eight keys the panel edits, matched exactly; the last occurrence counts and
// other keys are ignored, as the engine reads them. "implement" is kept as a number
// so that the panel writes back what it read.
static void take_settings(const dravost::parsed_lines& lines, panel_settings& s) {
    for (const dravost::parsed_line& r : lines) {
        if (r.key == key::ugvspd) s.ugvspd = r.fval;
        else if (r.key == key::implement) s.implement = r.fval;
        else if (r.key == key::acceps) s.acceps = r.fval;
        else if (r.key == key::altlimit) s.altlimit = r.fval;
        else if (r.key == key::cfgdir) s.cfgdir = dravost::trim_controls(r.value);
        else if (r.key == key::spherelock) s.spherelock = r.bval;
        else if (r.key == key::checklimit) s.checklimit = r.bval;
        else if (r.key == key::vtilt) s.vtilt = r.bval;
    }
}

// The controls show the values. Each edit box's change event runs, so the number
// settings then hold what the number syntax makes of the shown text.
static void show_settings() {
    const panel_settings& s = panel.settings;
    ui::set_text(panel.controls.edit_boxes[0], format_setting_number(s.ugvspd));
    ui::set_text(panel.controls.edit_boxes[1], format_setting_number(s.implement));
    ui::set_text(panel.controls.edit_boxes[2], format_setting_number(s.altlimit));
    ui::set_text(panel.controls.edit_boxes[3], format_setting_number(s.acceps));
    ui::set_text(panel.controls.edit_boxes[4], s.cfgdir);
    ui::set_checked(panel.controls.sphere_lock, s.spherelock);
    ui::set_checked(panel.controls.tilting, s.vtilt);
    ui::set_checked(panel.controls.check_limit, s.checklimit);
}

void load_settings() {
    // No file (a folder of that name does not count): the start values stay.
    if (is_file(settings_path)) {
        // A file that exists but cannot be read ends the program.
        std::string text;
        if (int err = read_whole_file(settings_path, text)) {
            report_io_error(err);
            return;
        }
        take_settings(dravost::parse_text(text), panel.settings);
        show_settings();
    }
    // The planets under the cfgdir now held.
    scan_planets();
}

void save_settings() {
    if (int err = replace_file(settings_path, settings_text(panel.settings))) report_io_error(err);
}

}  // namespace qvcontrol
