// Planet list, surface lists, moves and manifests (see surface_lists.h).
#include "surface_lists.h"

#include "error_report.h"
#include "file_system.h"
#include "panel_folder.h"
#include "panel_state.h"
#include "data_folder/paths.h"
#include "text/settings_text.h"
#include "text/text_ops.h"

using dravost::lower_ascii;

static std::string cut(const std::string& s) { return s.size() > max_name_length ? s.substr(0, max_name_length) : s; }

std::string surface_root() { return MAIN_FOLDER_FROM_PANEL + pnl.set.cfgdir; }

static std::string planet_folder(int planet) {
    return dravost::planet_folder_below(surface_root(), pnl.planets[static_cast<size_t>(planet)]);
}

void scan_planets() {
    // Folders of the surface root, without hidden and system ones, "." and "..".
    for (const folder_entry& e : list_folder(cut(surface_root() + "*.*"))) {
        if (!e.folder || e.hidden || e.system || e.name == "." || e.name == "..") continue;
        // Lower-cased into the list and the list box.
        std::string name = cut(lower_ascii(e.name));
        pnl.planets.push_back(name);
        ui_listadd(pnl.ui.planetlist, name);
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
        if (is_file(dravost::definition_path(folder, name))) pnl.manifest.push_back(name);
    }
    return true;
}

static bool in_manifest(const std::string& surface) {
    std::string key = lower_ascii(surface);
    for (const std::string& m : pnl.manifest)
        if (lower_ascii(m) == key) return true;
    return false;
}

void show_planet() {
    // The current planet; everything of the planet shown before is dropped.
    pnl.curplanet = ui_listcurrent(pnl.ui.planetlist);
    pnl.manifest.clear();
    pnl.active.clear();
    pnl.inactive.clear();
    ui_listclear(pnl.ui.activelist);
    ui_listclear(pnl.ui.inactivelist);
    // No planet to show.
    if (pnl.curplanet < 0 || static_cast<size_t>(pnl.curplanet) >= pnl.planets.size()) return;
    std::string folder = planet_folder(pnl.curplanet);
    if (!read_manifest(folder)) return;
    // Every "*.cfg" entry, files and folders, hidden ones too, in listing order.
    for (const folder_entry& e : list_folder(cut(folder + "\\*" DEFINITION_FILE_ENDING))) {
        // The listing's mask matches the ending in any case (and, through short
        // names, sometimes a longer one): its last four characters go whatever they are.
        std::string name = cut(e.name.substr(0, e.name.size() >= 4 ? e.name.size() - 4 : 0));
        bool active = in_manifest(name);
        (active ? pnl.active : pnl.inactive).push_back(name);
        ui_listadd(active ? pnl.ui.activelist : pnl.ui.inactivelist, name);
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

void move_surface(movedir dir) {
    bool toactive = dir == movedir::to_active;
    uictl from = toactive ? pnl.ui.inactivelist : pnl.ui.activelist;
    uictl to = toactive ? pnl.ui.activelist : pnl.ui.inactivelist;
    name_list& source = toactive ? pnl.inactive : pnl.active;
    name_list& target = toactive ? pnl.active : pnl.inactive;
    // The source list box's current item.
    if (ui_listcount(from) == 0) return;
    std::string name = ui_listitem(from, ui_listcurrent(from));
    // At the end of the other list.
    ui_listadd(to, name);
    target.push_back(name);
    // Out of the source list, whose box is filled again.
    remove_last(source, name);
    ui_listclear(from);
    for (const std::string& s : source) ui_listadd(from, s);
    write_manifest();
}

void write_manifest() {
    if (pnl.curplanet < 0 || static_cast<size_t>(pnl.curplanet) >= pnl.planets.size()) return;
    std::string path = dravost::manifest_path(planet_folder(pnl.curplanet));
    std::string text;
    for (const std::string& s : pnl.active) text += s + "\r\n";
    if (int err = replace_file(path, text)) report_io_error(err);
}
