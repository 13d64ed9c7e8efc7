// A command-line tool's run() called as a user runs the tool: its arguments in,
// its exit code and what it wrote to standard output and error back.
#pragma once
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

struct tool_run {
    int code;
    std::string out, err;
};

using tool_main = int (*)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

inline tool_run run_tool(tool_main tool, const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = tool(args, out, err);
    return {code, out.str(), err.str()};
}
