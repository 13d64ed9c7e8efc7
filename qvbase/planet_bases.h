// Where a planet's bases lie, found as the simulator finds them: in the folder its
// configuration file names (planet_config.h), every *.cfg whose first line starts
// with BASE-V2.0. Paths are the system's (backslashes, relative to the simulator's
// main folder, the working directory); on Linux they are matched in any letter
// case, as on Windows.
#pragma once
#include <string>
#include <vector>

#include "base_file.h"
#include "planet_config.h"

// One base file of a planet's folder.
struct planet_base {
    std::string path;      // as found ("Config\Earth\Base\Habana.cfg")
    base_file base;
    std::string dropped;   // why the simulator drops it (a name used before), or empty
};

// The bases of a planet's folder, in name order; a base whose name an earlier one
// has (in any letter case) is kept with the reason the simulator drops it.
std::vector<planet_base> read_planet_bases(const planet_config& planet);
