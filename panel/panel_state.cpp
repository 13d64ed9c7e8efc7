// The one panel state (see panel_state.h).
#include "panel_state.h"

panelstate pnl;

void panel_reset() { pnl = panelstate{}; }
