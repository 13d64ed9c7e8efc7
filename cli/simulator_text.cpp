// The simulator's configuration texts as it reads them (see simulator_text.h).
#include "simulator_text.h"

#include <cerrno>
#include <cstdlib>

static bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs are trimmed, not line ends; an all-blank text gives an empty string.
std::string trim_blanks(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && is_blank(s[b])) ++b;
    while (e > b && is_blank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// With no ';' the whole text is kept: "R = 5 ; x" gives "R = 5 ".
std::string cut_comment(const std::string& s) { return s.substr(0, s.find(';')); }

std::string upper_ascii(const std::string& s) {
    std::string u = s;
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return u;
}

static size_t word_end(const std::string& s, size_t from) {
    while (from < s.size() && !is_blank(s[from])) ++from;
    return from;
}

// For "  Base  Alpha  X " this gives "Base", and after_first_word gives "Alpha  X", with the inner
// blanks kept.
std::string first_word(const std::string& s) {
    const std::string t = trim_blanks(s);
    return t.substr(0, word_end(t, 0));
}

std::string after_first_word(const std::string& s) {
    const std::string t = trim_blanks(s);
    return trim_blanks(t.substr(word_end(t, 0)));
}

bool find_item(const std::vector<std::string>& lines, const std::string& key, std::string& value) {
    const std::string wanted = upper_ascii(key);
    for (const std::string& raw : lines) {
        // This test runs before the comment is cut, so "END_PARSE ; done" also stops the search,
        // and so does any line merely starting with END_PARSE.
        if (raw.compare(0, 9, "END_PARSE") == 0) break;
        const std::string line = cut_comment(raw);
        // The split is at the first '=', so the value may hold further '=' signs; the first
        // matching line wins over later ones.
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        if (upper_ascii(trim_blanks(line.substr(0, eq))) != wanted) continue;
        value = trim_blanks(line.substr(eq + 1));
        return true;
    }
    return false;
}

int find_block(const std::vector<std::string>& lines, const std::string& keyword) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].compare(0, keyword.size(), keyword) == 0) return static_cast<int>(i);
    return -1;
}

int read_numbers(const std::string& s, double* out, int most) {
    const char* p = s.c_str();
    int count = 0;
    // `out` needs room for `most` values. For "1.5 2 x 3" with most 4, it reads 1.5 and 2, stops
    // at "x" and answers 2.
    while (count < most) {
        while (is_blank(*p)) ++p;
        char* end = nullptr;
        errno = 0;
        const double v = std::strtod(p, &end);
        if (end == p) break;
        out[count++] = v;
        p = end;
    }
    return count;
}
