// A command-line tool's last step. Started by a double-click, a tool runs in a
// console window that Windows opened for it and closes the moment it ends, before
// its report can be read: then it asks for Enter first.
#pragma once
#include <istream>
#include <ostream>

// Answers the exit code, after waiting for a line on `in` when the console is the
// program's own.
int finish_tool(int exit_code, std::ostream& out, std::istream& in);
