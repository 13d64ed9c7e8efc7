// The one panel state (see panel_state.h).
#include "panel_state.h"

namespace qvcontrol {

panel_state panel;

void reset_panel() { panel = panel_state{}; }

}  // namespace qvcontrol
