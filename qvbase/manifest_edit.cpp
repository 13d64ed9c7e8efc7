// Taking qvbase's lines out of a manifest and adding new ones (see manifest_edit.h).
#include "manifest_edit.h"

#include "dravost/text_ops.h"

const char* const qvbase_prefix = "qvbase_";

namespace {

// Calls `line(bytes)` for each line with its line end, as the file holds it.
template <typename F>
void each_line(const std::string& text, F line) {
    size_t from = 0;
    while (from < text.size()) {
        const size_t end = text.find('\n', from);
        const size_t next = end == std::string::npos ? text.size() : end + 1;
        line(text.substr(from, next - from));
        from = next;
    }
}

// A line without its line end.
std::string line_content(const std::string& line) {
    size_t n = line.size();
    if (n > 0 && line[n - 1] == '\n') --n;
    if (n > 0 && line[n - 1] == '\r') --n;
    return line.substr(0, n);
}

}  // namespace

bool is_qvbase_name(const std::string& name) { return dravost::lower_ascii(name).rfind(qvbase_prefix, 0) == 0; }

std::string manifest_with(const std::string& manifest, const std::vector<std::string>& names) {
    std::string out;
    each_line(manifest, [&](const std::string& line) {
        if (!is_qvbase_name(line_content(line))) out += line;
    });
    if (!names.empty() && !out.empty() && out.back() != '\n') out += "\r\n";
    for (const std::string& n : names) out += n + "\r\n";
    return out;
}

manifest_lines count_manifest_lines(const std::string& manifest) {
    manifest_lines n;
    each_line(manifest, [&](const std::string& line) { ++(is_qvbase_name(line_content(line)) ? n.ours : n.others); });
    return n;
}
