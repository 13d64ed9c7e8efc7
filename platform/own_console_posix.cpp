// A terminal outlives the programs started in it (see own_console.h).
#include "own_console.h"

bool console_is_the_programs_own() { return false; }
