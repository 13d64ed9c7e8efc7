// Ending the process (see process_exit.h).
#include "process_exit.h"

#if defined(_WIN32)
#include <windows.h>

void end_process(int code) { ExitProcess(static_cast<UINT>(code)); }
#else
#include <cstdlib>

void end_process(int code) { std::exit(code); }
#endif
