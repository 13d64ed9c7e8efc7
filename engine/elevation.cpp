// The elevation query (see elevation.h).
#include "elevation.h"
