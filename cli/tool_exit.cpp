// A tool's last step (see tool_exit.h).
#include "tool_exit.h"

#include <string>

#include "own_console.h"

int finish_tool(int exit_code, std::ostream& out, std::istream& in) {
    // A tool run from a console it did not open returns at once; either way the exit code comes
    // back unchanged.
    if (!console_is_the_programs_own()) return exit_code;
    out << "\nPress Enter to close this window." << std::flush;
    std::string line;
    std::getline(in, line);
    return exit_code;
}
