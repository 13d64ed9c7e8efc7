// The console is the program's own when it is the only process attached to it and
// its output goes to that console (see own_console.h).
#include "own_console.h"

#include <windows.h>

bool console_is_the_programs_own() {
    DWORD processes[2];
    if (GetConsoleProcessList(processes, 2) != 1) return false;
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}
