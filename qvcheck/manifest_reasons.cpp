// Reasons for manifest lines (see manifest_reasons.h). The engine makes a line's
// capitals small and adds ".cfg", nothing else; so does the file name quoted here.
#include "manifest_reasons.h"

#include "dravost/paths.h"
#include "dravost/text_ops.h"
#include "file_system.h"

namespace qvcheck {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The name of a file in the folder that equals the wanted one but for letter case;
// empty when there is none (always on Windows, where the engine would have found it).
std::string case_twin(const std::string& folder, const std::string& wanted) {
    for (const folder_entry& e : list_folder(folder + "\\*")) {
        const std::string& name = e.name;
        if (name != wanted && dravost::lower_ascii(name) == dravost::lower_ascii(wanted)) return name;
    }
    return {};
}

}  // namespace

std::string manifest_reason(const std::string& folder, const std::string& line) {
    const std::string file = dravost::definition_file_name(line);
    const std::string named = "\"" + line + "\" names " + folder + "\\" + file;
    if (line.empty()) return "an empty line names no surface: the line is skipped";
    const bool leading = is_blank(line.front()), trailing = is_blank(line.back());
    if (leading || trailing) {
        size_t b = 0, e = line.size();
        while (b < e && is_blank(line[b])) ++b;
        while (e > b && is_blank(line[e - 1])) --e;
        const std::string trimmed = dravost::definition_file_name(line.substr(b, e - b));
        const char* where = leading && trailing ? "leading and trailing blanks" : leading ? "a leading blank" : "a trailing blank";
        std::string message = "the line has " + std::string(where) + ": " + named + ", which does not exist";
        if (is_file(dravost::definition_path(folder, line.substr(b, e - b)))) message += " (" + trimmed + " does)";
        return message + "; the line is skipped";
    }
    const std::string twin = case_twin(folder, file);
    if (!twin.empty())
        return named + ", which does not exist; " + twin +
               " differs only in letter case, and file names are case-sensitive here (keep surface files in "
               "lower case); the line is skipped";
    return named + ": no such file; the line is skipped";
}

}  // namespace qvcheck
