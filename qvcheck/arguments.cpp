// The command line of qvcheck (see arguments.h). Numbers must be whole numbers in
// the C locale's syntax; anything else is a bad argument, not a guess.
#include "arguments.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "dravost/names.h"
#include "dravost/text_ops.h"

namespace qvcheck {

// Both forms are given on one line, for the error message after a bad command line.
const char* const qvcheck_usage =
    "qvcheck [--root DIR] [--radius R] [--json] [--map FILE.png [--size WxH] [--region LAT1,LON1,LAT2,LON2]] PLANET"
    " | qvcheck [--root DIR] [--json] [--map FILE.png [--size WxH] [--class NAME]] Vessels";

const char* const qvcheck_help =
    "usage: qvcheck [--root DIR] [--radius R] [--json] [--map FILE.png [--size WxH]\n"
    "               [--region LAT1,LON1,LAT2,LON2]] PLANET\n"
    "       qvcheck [--root DIR] [--json] [--map FILE.png [--size WxH] [--class NAME]] Vessels\n"
    "Loads a planet's surfaces, or those vessels carry (the folder dravost\\Vessels), with the\n"
    "engine's own loader, says what it skips and why, and draws them as an elevation map.\n"
    "  --root DIR     the simulator's main folder (default: the working folder when it holds\n"
    "                 Config or dravost, else the folder above qvcheck's own)\n"
    "  --radius R     the planet's radius in metres (default: Size in Config\\<Planet>.cfg,\n"
    "                 else qvcheck's table of the default solar system)\n"
    "  --json         the report as one JSON object\n"
    "  --map FILE.png draw the elevation map\n"
    "  --size WxH     the map's size in pixels, legend included (default: 1024 wide)\n"
    "  --region LAT1,LON1,LAT2,LON2  the map's region in degrees (default: every surface)\n"
    "  --class NAME   Vessels: the vessel class whose surfaces the map shows, seen from above in\n"
    "                 the vessel's frame, x right and z forward up the picture (default: the\n"
    "                 first class loaded)\n"
    "  -h, --help     show this help\n"
    "Exit code: 0 no problem found; 1 problems found; 2 could not run.\n";

namespace {

// The whole text must be the number. strtod skips leading blanks, but trailing text ("12m"),
// overflow ("1e999"), "inf" and "nan" are all refused.
bool read_double(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    return errno == 0 && end == text.c_str() + text.size() && std::isfinite(out);
}

bool read_count(const std::string& text, int& out) {
    // At most five decimal digits, with no sign, so the value is at most 99999 and atoi cannot
    // overflow.
    if (text.empty() || text.size() > 5) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = std::atoi(text.c_str());
    return true;
}

// "W" or "WxH", each 1 to 16384 pixels.
bool read_size(const std::string& text, int& width, int& height) {
    // Without an 'x', substr(0, npos) is the whole text and height stays 0, meaning "by the
    // aspect". "800x" and "x600" both fail, because one side is empty.
    const size_t x = text.find('x');
    height = 0;
    if (!read_count(text.substr(0, x), width)) return false;
    if (x != std::string::npos && !read_count(text.substr(x + 1), height)) return false;
    // The range test comes after reading, so "0x600" and "20000" are read but refused here.
    return width >= 1 && width <= 16384 && (x == std::string::npos || (height >= 1 && height <= 16384));
}

bool read_region(const std::string& text, double region[4]) {
    size_t from = 0;
    for (int k = 0; k < 4; ++k) {
        // The first three pieces must each end in a comma, and the fourth runs to the end.
        // "10,20,30" fails for lack of a third comma, and "1,2,3,4,5" fails because "4,5" is not
        // one number.
        const size_t comma = k < 3 ? text.find(',', from) : std::string::npos;
        if (k < 3 && comma == std::string::npos) return false;
        if (!read_double(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from), region[k]))
            return false;
        // After the fourth piece, comma is npos and from wraps to 0, but the loop ends there and
        // from is not read again.
        from = comma + 1;
    }
    // Either latitude may be the larger, but two equal latitudes or two equal longitudes would
    // give a region with no extent and are refused.
    const bool lats = std::fabs(region[0]) <= 90 && std::fabs(region[2]) <= 90 && region[0] != region[2];
    const bool lons = std::fabs(region[1]) <= 180 && std::fabs(region[3]) <= 180 && region[1] != region[3];
    return lats && lons;
}

}  // namespace

bool checks_vessels(const check_options& options) {
    // The name is matched against VESSELS_FOLDER_NAME in any ASCII letter case.
    return dravost::lower_ascii(options.planet) == dravost::lower_ascii(VESSELS_FOLDER_NAME);
}

bool parse_arguments(const std::vector<std::string>& args, check_options& options, std::string& error) {
    bool size_given = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The next argument is always taken as the value, even when it begins with '-', so "--map
        // --json" names a map file "--json".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--root") {
            if (!value(options.root)) return false;
            // The comma operator sets the error and yields false in one statement.
            if (options.root.empty()) return error = "--root needs a folder", false;
            options.root_given = true;
        } else if (a == "--help" || a == "-h") {
            options.help = true;
            // Help returns at once: later arguments are not read, and the missing-planet and
            // combination checks below are skipped.
            return true;
        } else if (a == "--radius") {
            if (!value(v)) return false;
            // A finite value is ensured by read_double, and 0 or below is refused here.
            if (!read_double(v, options.radius) || !(options.radius > 0))
                return error = "--radius wants a radius in metres above 0, not \"" + v + "\"", false;
            options.radius_given = true;
        } else if (a == "--json") {
            options.json = true;
        } else if (a == "--map") {
            if (!value(options.map)) return false;
            if (options.map.empty()) return error = "--map needs a file name", false;
        } else if (a == "--size") {
            if (!value(v)) return false;
            if (!read_size(v, options.width, options.height))
                return error = "--size wants WIDTHxHEIGHT in pixels (1 to 16384), not \"" + v + "\"", false;
            size_given = true;
        } else if (a == "--region") {
            if (!value(v)) return false;
            if (!read_region(v, options.region))
                return error = "--region wants LAT1,LON1,LAT2,LON2 in degrees (two different latitudes within 90, "
                               "two different longitudes within 180), not \"" + v + "\"",
                       false;
            options.region_given = true;
        } else if (a == "--class") {
            if (!value(options.class_name)) return false;
            if (options.class_name.empty()) return error = "--class needs a vessel class name", false;
        } else if (a.size() > 1 && a[0] == '-') {
            return error = "unknown option " + a, false;
        } else if (options.planet.empty()) {
            options.planet = a;
        } else {
            return error = "one planet at a time (\"" + options.planet + "\" and \"" + a + "\")", false;
        }
    }
    if (options.planet.empty()) return error = "no planet named (or Vessels)", false;
    const bool class_given = !options.class_name.empty();
    // Size, region and class only shape a map. When several are given without --map, the first of
    // size, region and class is the one named.
    if ((size_given || options.region_given || class_given) && options.map.empty())
        return error = std::string(size_given ? "--size" : options.region_given ? "--region" : "--class") + " needs --map",
               false;
    // The combination rules are checked after all arguments are read, so the order of options on
    // the command line does not matter.
    if (checks_vessels(options)) {
        if (options.radius_given)
            return error = "--radius means nothing for Vessels: carried surfaces are in the vessel's frame", false;
        if (options.region_given)
            return error = "--region is for a planet's map: the map of Vessels covers the class's surfaces", false;
    } else if (class_given) {
        return error = "--class is for Vessels (qvcheck --map FILE.png --class NAME Vessels), not a planet", false;
    }
    return true;
}

}  // namespace qvcheck
