// The command line of qvcheck: what to check (a planet, or the Vessels folder of the
// surfaces vessels carry) and what to draw.
#pragma once
#include <string>
#include <vector>

namespace qvcheck {

// The options of one run. Angles in degrees, lengths in metres.
struct check_options {
    std::string root = ".";    // the simulator's main folder
    bool root_given = false;
    bool help = false;         // --help or -h: print the help, do nothing else
    std::string planet;        // a planet's name, or "Vessels" (any letter case)
    double radius = 0;
    bool radius_given = false;
    bool json = false;
    std::string map;           // the PNG to write; empty: no map
    int width = 1024, height = 0;  // height 0: by the region's aspect
    bool region_given = false;
    double region[4] = {0, 0, 0, 0};  // LAT1, LON1, LAT2, LON2
    std::string class_name;    // --class: the vessel class whose surfaces the map shows
};

// True when the options name the Vessels folder rather than a planet.
bool checks_vessels(const check_options& options);

extern const char* const qvcheck_usage;
// The usage, what qvcheck does and its options, as --help prints it.
extern const char* const qvcheck_help;

// Reads the arguments (without the program's name); false with a one-line reason
// when they are not a valid command line.
bool parse_arguments(const std::vector<std::string>& args, check_options& options, std::string& error);

}  // namespace qvcheck
