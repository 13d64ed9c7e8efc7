// Surface patches (see patches.h).
#include "patches.h"
