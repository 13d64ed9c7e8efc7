// Ending the own process at once with an exit code, as the engine's funcs 5 does:
// ExitProcess on Windows, exit on Linux.
#pragma once

[[noreturn]] void end_process(int code);
