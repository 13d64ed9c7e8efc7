// Line grammar of the engine's plain-text files (see settings_text.h).
#include "dravost/settings_text.h"

#include "dravost/numbers.h"
#include "file_system.h"
#include "io_errors.h"

namespace dravost {

static bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string cur;
    bool open = false;  // the current line has consumed at least one byte
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == 26) break;
        if (c == '\n') {
            lines.push_back(cur);
            cur.clear();
            open = false;
            continue;
        }
        open = true;
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                lines.push_back(cur);
                cur.clear();
                open = false;
                ++i;
            }
            continue;  // a lone CR is dropped and the line goes on
        }
        cur += c;
    }
    if (open) lines.push_back(cur);
    return lines;
}

static parsed_line make_line(std::string key, std::string value) {
    parsed_line r;
    r.key = std::move(key);
    r.value = std::move(value);
    r.ival = read_int(r.value);
    r.bval = r.ival == 1;
    r.fval = static_cast<double>(read_number(r.value));
    r.vec = read_vec(r.value);
    return r;
}

// While a brace comment is open every character is dropped and a "}" closes it;
// a "}" that is the line's last character is the line's end event. True when the
// character belonged to the comment.
static bool inside_comment(char c, bool lastchar, bool& incomment, bool& endevent) {
    if (!incomment) return false;
    if (c == '}') {
        incomment = false;
        endevent = lastchar;
    }
    return true;
}

parsed_lines parse_text(const std::string& text) {
    parsed_lines out;
    bool incomment = false;  // the brace-comment flag, carried from line to line
    int32_t number = 0;
    for (const std::string& line : split_lines(text)) {
        ++number;
        size_t n = line.size();
        if (n < 3) continue;
        if ((line[0] == '/' && line[1] == '/') || line[0] == ';') continue;

        std::string key, value;
        bool endevent = false;
        bool hasvalue = false;
        size_t i = 0;
        for (; i < n; ++i) {
            char c = line[i];
            if (inside_comment(c, i == n - 1, incomment, endevent)) continue;
            if (is_blank(c)) continue;
            if (c == '=') {
                hasvalue = true;
                ++i;
                break;
            }
            if (c == '{') {
                incomment = true;
                continue;
            }
            key += c;
        }
        if (hasvalue) {
            for (; i < n; ++i) {
                char c = line[i];
                if (inside_comment(c, i == n - 1, incomment, endevent)) continue;
                if (c == ';' || (c == '/' && i + 1 < n && line[i + 1] == '/')) break;
                if (is_blank(c) && value.empty()) continue;
                if (c == '{') {
                    incomment = true;
                    endevent = i == n - 1;
                    continue;
                }
                value += c;
            }
        }
        if (incomment == endevent) {
            out.push_back(make_line(std::move(key), std::move(value)));
            out.back().line = number;
        }
    }
    return out;
}

parsed_lines parse_file(const std::string& path) {
    std::string text;
    if (read_whole_file(path, text) != io_ok) return {};
    return parse_text(text);
}

}  // namespace dravost
