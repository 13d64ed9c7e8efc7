// One run of qvbase: the command line in, the report out, the exit code back
// (0: done, no problem found; 1: done, problems found; 2: could not run).
#pragma once
#include <ostream>
#include <string>
#include <vector>

// The arguments without the program's name. Works in the folder --root names and
// goes back to the working directory it started in.
int run_qvbase(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
