// Reading qvbase's command line (see arguments.h).
#include "arguments.h"

// Holds qvbase's usage line and help text, and turns its command-line arguments into base_options.
// The parser walks the arguments once, in order. Options set flags, --root takes the argument
// after it, and any other word is a planet. Help ends the walk.
const char* const qvbase_usage = "qvbase [--root DIR] [--dry-run] [--remove] [PLANET...]";

const char* const qvbase_help =
    "usage: qvbase [--root DIR] [--dry-run] [--remove] [PLANET...]\n"
    "Makes the simulator's surface bases solid: converts the objects of each planet's base files\n"
    "into surface definition files of the engine and lists them in the planet's manifest.\n"
    "  --root DIR  the simulator's main folder (default: the working folder when it holds Config\n"
    "              or dravost, else the folder above qvbase's own)\n"
    "  --dry-run   show what would be written or removed, change nothing\n"
    "  --remove    take out everything qvbase wrote (of the planets named, or of every planet)\n"
    "  PLANET...   the planets, by their file Config\\<Planet>.cfg (default: every planet with bases)\n"
    "  -h, --help  show this help\n"
    "Exit code: 0 done, no problem found; 1 done, problems found; 2 could not run.\n";

bool parse_base_arguments(const std::vector<std::string>& args, base_options& options, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--root") {
            // A --root given as the last argument has no folder to take. The comma expression sets
            // the reason and returns false in one statement.
            if (i + 1 == args.size()) return error = "--root needs a folder", false;
            options.root = args[++i];
            options.root_given = true;
        } else if (a == "--help" || a == "-h") {
            // Help returns at once, so arguments after it are never checked, even invalid ones.
            options.help = true;
            return true;
        } else if (a == "--dry-run") {
            options.dry_run = true;
        } else if (a == "--remove") {
            options.remove = true;
        } else if (a.size() > 1 && a[0] == '-') {
            return error = "unknown option " + a, false;
        } else {
            options.planets.push_back(a);
        }
    }
    return true;
}
