// A folder made the working directory for as long as the record lives: the
// command-line tools work in the simulator's main folder that --root names, where
// every system path is relative to.
#pragma once
#include <filesystem>

struct working_folder {
    std::filesystem::path previous;
    bool entered = false;
    // False when the folder cannot be entered (the working directory stays).
    bool enter(const std::filesystem::path& folder);
    ~working_folder();
};
