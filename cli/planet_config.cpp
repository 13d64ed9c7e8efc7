// Finding and reading a planet's configuration file as the simulator does (see
// planet_config.h).
#include "planet_config.h"

#include <algorithm>

#include "dravost/settings_text.h"
#include "dravost/text_ops.h"
#include "simulator_text.h"

namespace {

// The path is split on backslashes only, and empty parts are dropped. "Config\Earth.cfg" gives
// {"Config", "Earth.cfg"}, and doubled, leading or trailing backslashes change nothing.
std::vector<std::string> path_parts(const std::string& path) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        const size_t cut = path.find('\\', from);
        const std::string part = path.substr(from, cut == std::string::npos ? std::string::npos : cut - from);
        if (!part.empty()) parts.push_back(part);
        if (cut == std::string::npos) return parts;
        from = cut + 1;
    }
}

// Names are ordered without regard to case, and ties fall back to exact byte order. This puts
// "Base" before "base" in a fixed order instead of treating them as equal.
bool less_any_case(const std::string& a, const std::string& b) {
    const std::string la = dravost::lower_ascii(a), lb = dravost::lower_ascii(b);
    return la != lb ? la < lb : a < b;
}

}  // namespace

std::vector<folder_entry> sorted_listing(const std::string& folder, const std::string& mask) {
    std::vector<folder_entry> entries = list_folder(folder + "\\" + mask);
    std::sort(entries.begin(), entries.end(),
              [](const folder_entry& a, const folder_entry& b) { return less_any_case(a.name, b.name); });
    return entries;
}

// The path is walked from ".", one part at a time. Among the entries whose names equal the part in
// any case, an exact match is preferred. "." and ".." are appended unchecked. The leading ".\" is
// stripped at the end, so "config\earth.cfg" found as Config and Earth.cfg returns
// "Config\Earth.cfg"; an empty path returns ".".
std::string find_any_case(const std::string& path) {
    std::string found = ".";
    for (const std::string& part : path_parts(path)) {
        if (part == "." || part == "..") {
            found += "\\" + part;
            continue;
        }
        std::string match;
        for (const folder_entry& e : list_folder(found + "\\" + part))
            if (dravost::lower_ascii(e.name) == dravost::lower_ascii(part) && (match.empty() || e.name == part))
                match = e.name;
        // One part that is not found makes the whole path unfound.
        if (match.empty()) return "";
        found += "\\" + match;
    }
    return found == "." ? found : found.substr(2);
}

std::vector<std::string> configured_planets() {
    std::vector<std::string> names;
    const std::string config = find_any_case("Config");
    if (config.empty()) return names;
    for (const folder_entry& e : sorted_listing(config, "*.cfg"))
        if (!e.folder && e.name.size() > 4) names.push_back(e.name.substr(0, e.name.size() - 4));
    return names;
}

bool read_planet_config(const std::string& planet, planet_config& out) {
    // The output is reset first, so a failed read leaves every field at its default.
    out = planet_config{};
    out.config_path = find_any_case("Config\\" + planet + ".cfg");
    std::string text;
    if (out.config_path.empty() || !is_file(out.config_path) || read_whole_file(out.config_path, text) != 0)
        return false;
    const size_t slash = out.config_path.rfind('\\');
    // The name is taken from the path as found, without its four-character extension. For
    // "Config\Earth.cfg", the slash is at 6 and the size is 16, so 16 - 6 - 5 = 5 characters give
    // "Earth" in the case on disk.
    out.name = out.config_path.substr(slash + 1, out.config_path.size() - slash - 5);
    const std::vector<std::string> lines = dravost::split_lines(text);
    std::string value;
    double size = 0;
    // Size must read as exactly one number strictly between 0 and 1e12; otherwise the radius stays
    // 0.
    if (find_item(lines, "Size", value) && read_numbers(value, &size, 1) == 1 && size > 0 && size < 1e12)
        out.radius = size;
    // The block's DIR line names the folder below Config\; without it, Config\<Planet>\Base.
    out.base_folder = "Config\\" + out.name + "\\Base";
    const int block = find_block(lines, "BEGIN_SURFBASE");
    // With no BEGIN_SURFBASE block the loop does not run, and the default folder stays. Otherwise
    // the first DIR line before END_SURFBASE wins.
    for (size_t i = block < 0 ? lines.size() : static_cast<size_t>(block) + 1; i < lines.size(); ++i) {
        const std::string line = trim_blanks(cut_comment(lines[i]));
        // This is a prefix test, so a line that begins with END_SURFBASE ends the block whatever
        // follows it.
        if (line.compare(0, 12, "END_SURFBASE") == 0) break;
        if (upper_ascii(first_word(line)) == "DIR") {
            std::string folder = after_first_word(line);
            // Forward slashes are turned into backslashes because path_parts splits on backslashes
            // only.
            std::replace(folder.begin(), folder.end(), '/', '\\');
            out.base_folder = "Config\\" + folder;
            break;
        }
    }
    const std::string found = find_any_case(out.base_folder);
    // The folder counts as found only when it exists and is not a file.
    if (!found.empty() && !is_file(found)) out.base_folder_found = found;
    return true;
}
