// Where the control panel runs: in its own folder (qvcontrol) beside the engine's,
// one below the simulator's main folder, so every path it uses begins with "..\".
#pragma once
#include "dravost/names.h"

// The simulator's main folder, from the panel's working directory.
#define MAIN_FOLDER_FROM_PANEL "..\\"
