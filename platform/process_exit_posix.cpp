// Ending the process on Linux and other POSIX systems (see process_exit.h): exit.
#include <cstdlib>

#include "process_exit.h"

void end_process(int code) { std::exit(code); }
