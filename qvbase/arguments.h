// The command line of qvbase: which simulator folder, which planets, and whether to
// write, only show, or take out what it writes.
#pragma once
#include <string>
#include <vector>

struct base_options {
    std::string root = ".";  // the simulator's main folder
    bool root_given = false;
    bool help = false;       // --help or -h: print the help, do nothing else
    bool dry_run = false;
    bool remove = false;
    std::vector<std::string> planets;  // none: every planet that has bases
};

extern const char* const qvbase_usage;
// The usage line, what qvbase does and its options, as --help prints it.
extern const char* const qvbase_help;

// Reads the arguments (without the program's name); false with a one-line reason
// when they are not a valid command line.
bool parse_base_arguments(const std::vector<std::string>& args, base_options& options, std::string& error);
