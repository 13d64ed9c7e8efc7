// Loading the Vessels folder: its manifest's definitions, each with the class that
// carries it, and one index per carrying class.
#pragma once
#include "carried/carried_tables.h"
#include "dravost/load_problems.h"

namespace dravost {

// Empties the carried tables (poses and steps too) and loads the Vessels folder
// below the working directory into them. What the loader skips goes to the sink.
void load_vessel_folder(carried_tables& carried, const load_sink& sink = {});

// Files the definitions in `carried.definitions` under their classes and builds
// each class's index (for tables filled by hand, too).
void index_carried_classes(carried_tables& carried);

}  // namespace dravost
