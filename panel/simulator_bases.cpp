// The panel's base actions (see simulator_bases.h): one run of qvbase in-process,
// its report shown, the lists read again.
#include "simulator_bases.h"

#include <exception>
#include <sstream>

#include "panel_state.h"
#include "run.h"
#include "surface_lists.h"
#include "ui/ui.h"

namespace qvcontrol {

const char* const bases_hint =
    "Make bases solid turns the simulator's own bases (the base files of each planet) into surfaces "
    "vessels stand on, as qvbase does; Remove base surfaces takes them out again. Other surfaces are "
    "left alone. Choose all planets or the planet shown in the list. qvbase's report appears here.";

namespace {

// The simulator's main folder, seen from the panel's folder.
const char* const main_folder = "..";

// The text with each line that a carriage return redrew (a progress bar) reduced to
// what was drawn last.
std::string last_drawn(const std::string& text) {
    std::string out, line;
    for (char c : text) {
        if (c == '\r') {
            line.clear();
        } else if (c == '\n') {
            out += line + "\n";
            line.clear();
        } else {
            line += c;
        }
    }
    return line.empty() ? out : out + line + "\n";
}

// The planet name of the planet list's current item; empty when none is shown.
std::string shown_planet() {
    const int i = panel.current_planet;
    return i < 0 || static_cast<size_t>(i) >= panel.planets.size() ? std::string() : panel.planets[static_cast<size_t>(i)];
}

// Lists the planets again and shows the one that was shown, when it is still there.
void list_again(const std::string& shown) {
    panel.planets.clear();
    ui::list_clear(panel.controls.planet_list);
    scan_planets();
    for (size_t i = 0; i < panel.planets.size(); ++i)
        if (panel.planets[i] == shown && i > 0) {
            ui::list_set_current(panel.controls.planet_list, static_cast<int>(i));
            show_planet();
        }
}

}  // namespace

std::vector<std::string> qvbase_arguments(base_action action, const std::string& planet) {
    std::vector<std::string> args{"--root", main_folder};
    if (action == base_action::remove) args.push_back("--remove");
    if (!planet.empty()) args.push_back(planet);
    return args;
}

std::string bases_report(const std::vector<std::string>& args, const std::string& out, const std::string& err,
                         int code) {
    std::string report = "qvbase";
    for (const std::string& a : args) report += " " + a;
    report += "\n" + last_drawn(out) + last_drawn(err);
    if (code == 0) report += "Done.\n";
    else if (code == 1) report += "Done, with the problems listed above.\n";
    else report += "Nothing was changed: qvbase could not run (see above).\n";
    return report;
}

void run_bases(base_action action) {
    const panel_controls& c = panel.controls;
    std::string planet;
    if (ui::is_checked(c.planet_shown)) {
        planet = shown_planet();
        if (planet.empty()) {
            ui::set_text(c.report, "No planet is shown: choose one in the planet list, or choose all planets.\n");
            return;
        }
        if (is_vessels_folder(planet)) {
            ui::set_text(c.report, "Vessels holds the surfaces vessels carry, not a planet's bases: choose a planet "
                                   "in the planet list, or choose all planets.\n");
            return;
        }
    }
    const std::vector<std::string> args = qvbase_arguments(action, planet);
    std::ostringstream out, err;
    int code = 2;
    try {
        code = run_qvbase(args, out, err);
    } catch (const std::exception& e) {
        err << "qvbase: " << e.what() << "\n";
    } catch (...) {
        err << "qvbase: failed\n";
    }
    ui::set_text(c.report, bases_report(args, out.str(), err.str(), code));
    list_again(shown_planet());
}

}  // namespace qvcontrol
