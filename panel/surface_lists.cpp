// Planet list, surface lists, moves and manifests (see surface_lists.h).
#include "surface_lists.h"

#include "dravost/paths.h"
#include "dravost/settings_text.h"
#include "dravost/text_ops.h"
#include "error_report.h"
#include "file_system.h"
#include "panel_folder.h"
#include "panel_state.h"

namespace qvcontrol {

using dravost::lower_ascii;

static std::string cut(const std::string& s) { return s.size() > max_name_length ? s.substr(0, max_name_length) : s; }

const char* const planet_surfaces_caption = "Meshes";
const char* const carried_surfaces_caption =
    "Vessels: surfaces carried by vessels, each by the class its \"class\" line names";

bool is_vessels_folder(const std::string& name) { return lower_ascii(name) == lower_ascii(VESSELS_FOLDER_NAME); }

std::string surface_root() { return MAIN_FOLDER_FROM_PANEL + panel.settings.cfgdir; }

static std::string planet_folder(int planet) {
    return dravost::planet_folder_below(surface_root(), panel.planets[static_cast<size_t>(planet)]);
}

void scan_planets() {
    // Folders of the surface root, without hidden and system ones, "." and "..".
    bool vessels = false;
    for (const folder_entry& e : list_folder(cut(surface_root() + "*.*"))) {
        if (!e.folder || e.hidden || e.system || e.name == "." || e.name == "..") continue;
        // The Vessels folder is no planet: it comes after them, named as the engine
        // reads it.
        if (is_vessels_folder(e.name)) {
            vessels = true;
            continue;
        }
        // Lower-cased into the list and the list box.
        std::string name = cut(lower_ascii(e.name));
        panel.planets.push_back(name);
        ui::list_add(panel.controls.planet_list, name);
    }
    if (vessels) {
        panel.planets.push_back(VESSELS_FOLDER_NAME);
        ui::list_add(panel.controls.planet_list, VESSELS_FOLDER_NAME);
    }
    // The list box's current item is its first.
    show_planet();
}

// The manifest's lines, as read, whose definition file exists. False when the
// manifest could not be read (the program has ended).
static bool read_manifest(const std::string& folder) {
    std::string path = dravost::manifest_path(folder);
    if (!is_file(path)) return true;
    std::string text;
    if (int err = read_whole_file(path, text)) {
        report_io_error(err);
        return false;
    }
    for (const std::string& line : dravost::split_lines(text)) {
        std::string name = cut(line);
        if (is_file(dravost::definition_path(folder, name))) panel.manifest.push_back(name);
    }
    return true;
}

static bool in_manifest(const std::string& surface) {
    std::string key = lower_ascii(surface);
    for (const std::string& m : panel.manifest)
        if (lower_ascii(m) == key) return true;
    return false;
}

void show_planet() {
    // The current planet; everything of the planet shown before is dropped.
    panel.current_planet = ui::list_current(panel.controls.planet_list);
    panel.manifest.clear();
    panel.active.clear();
    panel.inactive.clear();
    ui::list_clear(panel.controls.active_list);
    ui::list_clear(panel.controls.inactive_list);
    // No planet to show.
    const bool shown = panel.current_planet >= 0 && static_cast<size_t>(panel.current_planet) < panel.planets.size();
    const bool vessels = shown && is_vessels_folder(panel.planets[static_cast<size_t>(panel.current_planet)]);
    ui::set_text(panel.controls.meshes_group, vessels ? carried_surfaces_caption : planet_surfaces_caption);
    if (!shown) return;
    std::string folder = planet_folder(panel.current_planet);
    if (!read_manifest(folder)) return;
    // Every "*.cfg" entry, files and folders, hidden ones too, in listing order.
    for (const folder_entry& e : list_folder(cut(folder + "\\*" DEFINITION_FILE_ENDING))) {
        // The listing's mask matches the ending in any case (and, through short
        // names, sometimes a longer one): its last four characters go whatever they are.
        std::string name = cut(e.name.substr(0, e.name.size() >= 4 ? e.name.size() - 4 : 0));
        bool active = in_manifest(name);
        (active ? panel.active : panel.inactive).push_back(name);
        ui::list_add(active ? panel.controls.active_list : panel.controls.inactive_list, name);
    }
}

// The last entry that equals the name exactly goes.
static void remove_last(name_list& list, const std::string& name) {
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i] == name) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void move_surface(move_direction dir) {
    bool toactive = dir == move_direction::to_active;
    ui::control from = toactive ? panel.controls.inactive_list : panel.controls.active_list;
    ui::control to = toactive ? panel.controls.active_list : panel.controls.inactive_list;
    name_list& source = toactive ? panel.inactive : panel.active;
    name_list& target = toactive ? panel.active : panel.inactive;
    // The source list box's current item.
    if (ui::list_count(from) == 0) return;
    std::string name = ui::list_item(from, ui::list_current(from));
    // At the end of the other list.
    ui::list_add(to, name);
    target.push_back(name);
    // Out of the source list, whose box is filled again.
    remove_last(source, name);
    ui::list_clear(from);
    for (const std::string& s : source) ui::list_add(from, s);
    write_manifest();
}

void write_manifest() {
    if (panel.current_planet < 0 || static_cast<size_t>(panel.current_planet) >= panel.planets.size()) return;
    std::string path = dravost::manifest_path(planet_folder(panel.current_planet));
    std::string text;
    for (const std::string& s : panel.active) text += s + "\r\n";
    if (int err = replace_file(path, text)) report_io_error(err);
}

}  // namespace qvcontrol
