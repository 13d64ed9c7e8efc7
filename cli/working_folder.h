// A folder made the working directory for as long as the record lives: the
// command-line tools work in the simulator's main folder that --root names, where
// every system path is relative to.
#pragma once
#include <ostream>
#include <string>

struct working_folder {
    std::string previous;
    bool entered = false;
    // False when the folder cannot be entered (the working directory stays).
    bool enter(const std::string& folder);
    // Enters the simulator folder a tool's --root names; false, with the tool's one
    // line on `err`, when there is no such folder or it cannot be entered.
    bool enter_root(const std::string& root, const char* tool, std::ostream& err);
    ~working_folder();
};
