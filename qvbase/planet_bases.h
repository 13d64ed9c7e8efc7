// Where a planet's bases lie, found as the simulator finds them: the planet's
// configuration file Config\<Planet>.cfg (its Size is the radius), the folder its
// BEGIN_SURFBASE block names (else Config\<Planet>\Base), and in it every *.cfg
// whose first line starts with BASE-V2.0. Paths are the system's (backslashes,
// relative to the simulator's main folder, the working directory); on Linux they
// are matched in any letter case, as on Windows.
#pragma once
#include <string>
#include <vector>

#include "base_file.h"

struct planet_config {
    std::string name;         // as the configuration file's name gives it ("Earth")
    std::string config_path;  // "Config\Earth.cfg", as found
    double radius = 0;        // its Size, metres; 0 when it has none
    std::string base_folder;  // as the simulator forms it ("Config\Earth\Base")
    std::string base_folder_found;  // the folder as found, empty when there is none
};

// One base file of a planet's folder.
struct planet_base {
    std::string path;      // as found ("Config\Earth\Base\Habana.cfg")
    base_file base;
    std::string dropped;   // why the simulator drops it (a name used before), or empty
};

// The path with each of its parts matched in any letter case; empty when there
// is no such file or folder.
std::string find_any_case(const std::string& path);
// The names of the planets with a configuration file in Config\, in name order.
std::vector<std::string> configured_planets();
// Reads Config\<planet>.cfg; false when there is no such file.
bool read_planet_config(const std::string& planet, planet_config& out);
// The bases of a planet's folder, in name order; a base whose name an earlier one
// has (in any letter case) is kept with the reason the simulator drops it.
std::vector<planet_base> read_planet_bases(const planet_config& planet);
