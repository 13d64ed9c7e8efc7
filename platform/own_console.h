// Whether the program's console window is its own: one that Windows opened for it
// because it was started by a double-click, and that closes the moment it ends, so
// a tool waits for a key before ending. Never on Linux, nor when the output goes
// to a file or a pipe, nor when a command prompt shares the console.
#pragma once

bool console_is_the_programs_own();
