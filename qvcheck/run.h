// One run of qvcheck: the command line in, the report out, the exit code back
// (0: no problem found, 1: problems found, 2: could not run).
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace qvcheck {

// The arguments without the program's name. Works in the folder --root names and
// goes back to the working directory it started in.
int run_qvcheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace qvcheck
