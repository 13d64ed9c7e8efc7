// Line grammar and number syntax of the engine's plain-text files.
#include "settings_text.h"

#include <cstdlib>

#include "file_access.h"

namespace dravost {

// Lines end at LF or CR LF, and a byte 26 stops the scan. Example: "a\r\nb" gives "a" and "b",
// while "a\n" gives only "a", with no empty line after the last LF.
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
    // A CR sets open too, so a text that is just "\r" yields one empty line.
    if (open) lines.push_back(cur);
    return lines;
}

static bool is_blank(char c) { return c == ' ' || c == '\t'; }
static bool is_digit(char c) { return c >= '0' && c <= '9'; }

static int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// For "a,b" and ',' the answer is 2, the index plus one.
int find_char(const std::string& s, char c) {
    size_t p = s.find(c);
    return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

int find_last_char(const std::string& s, char c) {
    size_t p = s.rfind(c);
    return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

std::string lower_ascii(const std::string& s) {
    std::string r = s;
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

// Bytes are compared as unsigned, so bytes above 127 stay while spaces, tabs and CRs at the ends
// go.
std::string trim_controls(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
    return s.substr(b, e - b);
}

// "$1F", "x1F" and "0x1F" all give 31, and "-12" gives -12. "4294967297" wraps to 1. An empty
// string, a lone sign or a prefix without digits gives 0.
int32_t read_int(const std::string& s) {
    size_t i = 0, n = s.size();
    while (i < n && is_blank(s[i])) ++i;
    bool neg = false;
    if (i < n && (s[i] == '-' || s[i] == '+')) {
        neg = s[i] == '-';
        ++i;
    }
    unsigned base = 10;
    if (i < n && s[i] == '$') {
        base = 16;
        ++i;
    } else if (i < n && (s[i] == 'x' || s[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Digits accumulate modulo 2^32, as a 32-bit register would hold them.
    uint32_t v = 0;
    size_t digits = 0;
    for (; i < n; ++i) {
        int d = base == 16 ? hex_digit(s[i]) : (is_digit(s[i]) ? s[i] - '0' : -1);
        if (d < 0) break;
        v = v * base + static_cast<uint32_t>(d);
        ++digits;
    }
    if (digits > 0 && i == n) return static_cast<int32_t>(neg ? 0u - v : v);
    // Not a whole number: the digits read before the misfit, without the sign.
    return static_cast<int32_t>(v);
}

// Plain decimal text: blanks, a sign, digits with an optional point, an exponent
// after "E" or "e". Reads the longest such prefix; 0 when it holds no digit.
// Hexadecimal, "inf" and "nan" are not part of this syntax.
static long double read_decimal(const std::string& s) {
    size_t i = 0, n = s.size();
    while (i < n && is_blank(s[i])) ++i;
    size_t start = i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < n && is_digit(s[i])) ++i, ++digits;
    if (i < n && s[i] == '.') {
        size_t j = i + 1, frac = 0;
        while (j < n && is_digit(s[j])) ++j, ++frac;
        // A point with digits on neither side is not consumed, so "." holds no number. ".5" and
        // "5." both pass.
        if (digits + frac > 0) i = j;
        digits += frac;
    }
    if (digits == 0) return 0;
    size_t end = i;
    if (i < n && (s[i] == 'E' || s[i] == 'e')) {
        size_t j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
        size_t expdigits = 0;
        while (j < n && is_digit(s[j])) ++j, ++expdigits;
        // An "e" without exponent digits is left out of the text given to strtold, so "1e" and
        // "1e+" read as 1.
        if (expdigits > 0) end = j;
    }
    std::string num = s.substr(start, end - start);
    return std::strtold(num.c_str(), nullptr);
}

long double power(long double base, long double exponent) {
    // Any base not above zero, NaN included, answers 1 without taking a logarithm.
    if (!(base > 0)) return 1.0L;
    return x87_exp(exponent * x87_ln(base));
}

// The text is cut at the first "." or lowercase "e". A capital "E" stays in the integer part,
// where read_decimal reads it as an exponent, so "1E3" gives 1000.
long double read_number(const std::string& s) {
    size_t i = 0, n = s.size();
    bool neg = false;
    if (i < n && (s[i] == '-' || s[i] == '+')) {
        neg = s[i] == '-';
        ++i;
    }
    size_t intend = i;
    while (intend < n && s[intend] != '.' && s[intend] != 'e') ++intend;
    std::string intpart = s.substr(i, intend - i);
    std::string fracpart, exppart;
    bool hasexp = false;
    if (intend < n && s[intend] == '.') {
        size_t fracend = intend + 1;
        while (fracend < n && s[fracend] != 'e') ++fracend;
        fracpart = s.substr(intend + 1, fracend - intend - 1);
        if (fracend < n) {
            hasexp = true;
            exppart = s.substr(fracend + 1);
        }
    } else if (intend < n) {
        hasexp = true;
        exppart = s.substr(intend + 1);
    }

    long double whole = read_decimal(intpart);

    // The leading "1" keeps the fraction's leading zeros. For ".05", "105" is divided three times
    // to 0.105, then times 10 minus 1 gives 0.05. With no fraction, "1" becomes 0.1 and then 0.
    // The 1001 cap bounds the loop.
    long double frac = read_decimal("1" + fracpart);
    for (int k = 0; frac >= 1 && k < 1001; ++k) frac = frac / 10;
    frac = frac * 10 - 1;

    long double exponent = 0;
    if (hasexp) {
        bool expneg = false;
        std::string expdigits;
        // Each sign character sets the exponent's sign, with the last one winning, and every other
        // character goes to read_int. "1e-3" gives 10^-3, and "2.5e2" gives (2 + 0.5) * 100 = 250.
        for (char c : exppart) {
            if (c == '-') expneg = true;
            else if (c == '+') expneg = false;
            else expdigits += c;
        }
        exponent = read_int(expdigits);
        if (expneg) exponent = -exponent;
    }

    long double v = (whole + frac) * power(10.0L, exponent);
    return neg ? -v : v;
}

// Fields are split at the first and last comma, or at spaces when there is no comma. "1,2,3" gives
// x 1, y 2, z 3, and "1,3" gives x 1, y 0, z 3. A lone "7" sets only z. Everything between the
// first and last separator is y, so "1,2,3,4" reads y from "2,3", which is 2.
vec3 read_vec(const std::string& s) {
    int first = find_char(s, ',');
    int last = find_last_char(s, ',');
    if (first == 0) {
        first = find_char(s, ' ');
        last = find_last_char(s, ' ');
    }
    vec3 v;
    if (first == 0) {
        v.z = static_cast<double>(read_number(trim_controls(s)));
        return v;
    }
    auto f = static_cast<size_t>(first), l = static_cast<size_t>(last);
    v.x = static_cast<double>(read_number(trim_controls(s.substr(0, f - 1))));
    v.y = l > f ? static_cast<double>(read_number(trim_controls(s.substr(f, l - f - 1)))) : 0.0;
    v.z = static_cast<double>(read_number(trim_controls(s.substr(l))));
    return v;
}

// Every view is computed whatever the key. bval is true only when ival is exactly 1, so "1" and
// "01" are true and "yes" is false.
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
    // Every line of the text is counted, skipped ones too, so a record's line is its 1-based line
    // in the text.
    int32_t number = 0;
    for (const std::string& line : split_lines(text)) {
        ++number;
        size_t n = line.size();
        // Lines of one or two characters, and "//" or ";" lines, are dropped before the brace
        // scan, so they neither open nor close a brace comment.
        if (n < 3) continue;
        if ((line[0] == '/' && line[1] == '/') || line[0] == ';') continue;

        std::string key, value;
        bool endevent = false;
        bool hasvalue = false;
        size_t i = 0;
        // Blanks anywhere in the key are dropped, so "base lon = 1" has the key "baselon". A line
        // without "=" is a key with an empty value, which is how "!pstr" and "!pend" arrive.
        for (; i < n; ++i) {
            char c = line[i];
            if (inside_comment(c, i == n - 1, incomment, endevent)) continue;
            if (is_blank(c)) continue;
            if (c == '=') {
                hasvalue = true;
                // A break skips the loop's own increment, so this step is what keeps "=" out of
                // the value.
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
                // ";" and "//" end the value but not the key. Leading blanks are skipped, while
                // inner and trailing ones stay.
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
        // A line is kept when it ends outside a comment with no end event, or when a "{" in its
        // value is its last character. A line still inside a comment at its end, or whose last
        // character is a closing "}", is dropped.
        if (incomment == endevent) {
            out.push_back(make_line(std::move(key), std::move(value)));
            out.back().line = number;
        }
    }
    return out;
}

parsed_lines parse_file(const std::string& path) {
    std::string text;
    // A file that cannot be opened or read gives an empty list, the same as an empty file.
    if (!read_file(path, text)) return {};
    return parse_text(text);
}

}  // namespace dravost
