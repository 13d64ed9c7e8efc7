// Writing a planet's surfaces into the engine's data folder, and taking them out
// again: qvbase's definition files and meshes, and its lines in the manifest. Each
// file is replaced whole and safely (a temporary file put in its place); files that
// would not change are left alone. Every action is printed as it is done, or, in a
// dry run, as it would be.
#pragma once
#include <ostream>
#include <string>

#include "planet_plan.h"

// Writes the planet's surfaces, the manifest last, then removes qvbase's files that
// the plan no longer has. False, with the reason, at the first file that cannot be
// written (the manifest is then as it was).
bool write_planet_files(const planet_plan& plan, bool dry_run, std::ostream& out, std::string& error);

// Takes out everything of qvbase for a planet: its lines in the manifest (the
// manifest goes when it held only those), its definition files and meshes, and the
// planet's folder when nothing else is left in it.
bool remove_planet_files(const std::string& planet, bool dry_run, std::ostream& out, std::string& error);
