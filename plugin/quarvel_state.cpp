// The plug-in's module state (see quarvel_state.h).
#include "quarvel_state.h"

namespace quarvel {

plugin_state plugin;

}  // namespace quarvel
