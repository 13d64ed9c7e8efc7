// The per-planet surface lists: the planet list scanned at start-up, the active and
// inactive surfaces of the planet shown, moving a name between them and rewriting
// the planet's manifest after each move. The Vessels folder, which holds the
// surfaces vessels carry in a planet folder's layout, is listed and switched the
// same way, as "Vessels" after the planets.
#pragma once
#include <string>

namespace qvcontrol {

// The longest name and search pattern the panel handles; longer ones are cut.
constexpr size_t max_name_length = 255;

// The surface root: "..\" and the cfgdir held now.
std::string surface_root();

// The caption of the lists' group box for a planet, and for the Vessels folder.
extern const char* const planet_surfaces_caption;
extern const char* const carried_surfaces_caption;

// True for the name of the Vessels folder, in any letter case.
bool is_vessels_folder(const std::string& name);

// Fills the planet list and its list box from the surface root's folders (the
// Vessels folder last, as "Vessels"), then shows the first.
void scan_planets();

// Rebuilds the manifest list and both surface lists for the planet list box's
// current item, and captions their group box for a planet or for the Vessels
// folder. A manifest that cannot be read ends the program.
void show_planet();

enum class move_direction { to_active, to_inactive };

// Moves the current item of one surface list to the end of the other, then writes
// the manifest; nothing happens when the source list is empty.
void move_surface(move_direction dir);

// Replaces the current planet's manifest with the active list, one name a line.
// A failed write ends the program and leaves the old manifest as it was.
void write_manifest();

}  // namespace qvcontrol
