// Reading qvbase's command line (see arguments.h).
#include "arguments.h"

const char* const qvbase_usage = "qvbase [--root DIR] [--dry-run] [--remove] [PLANET...]";

bool parse_base_arguments(const std::vector<std::string>& args, base_options& options, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--root") {
            if (i + 1 == args.size()) return error = "--root needs a folder", false;
            options.root = args[++i];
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
