// The plug-in's module state (see quarvel_state.h).
#include "quarvel_state.h"

plugin_state qv;
