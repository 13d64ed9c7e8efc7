// A planet's configuration file as the simulator finds and reads it: Config\<Planet>.cfg
// (its Size is the radius, its BEGIN_SURFBASE block names the base folder). qvbase
// reads its bases by it; qvcheck takes the radius from it. Paths are the system's
// (backslashes, relative to the simulator's main folder, the working directory); on
// Linux they are matched in any letter case, as on Windows.
#pragma once
#include <string>
#include <vector>

#include "file_system.h"

struct planet_config {
    std::string name;         // as the configuration file's name gives it ("Earth")
    std::string config_path;  // "Config\Earth.cfg", as found
    double radius = 0;        // its Size, metres; 0 when it has none
    std::string base_folder;  // as the simulator forms it ("Config\Earth\Base")
    std::string base_folder_found;  // the folder as found, empty when there is none
};

// The path with each of its parts matched in any letter case; empty when there
// is no such file or folder.
std::string find_any_case(const std::string& path);
// The entries of a folder matching a mask, sorted by name in any letter case.
std::vector<folder_entry> sorted_listing(const std::string& folder, const std::string& mask);
// The names of the planets with a configuration file in Config\, in name order.
std::vector<std::string> configured_planets();
// Reads Config\<planet>.cfg; false when there is no such file.
bool read_planet_config(const std::string& planet, planet_config& out);
