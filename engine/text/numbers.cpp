// The number syntax of the engine's plain-text files (see numbers.h).
#include "dravost/numbers.h"

#include <cstdlib>

#include "dravost/text_ops.h"
#include "math/x87_math.h"

namespace dravost {

static bool is_blank(char c) { return c == ' ' || c == '\t'; }
static bool is_digit(char c) { return c >= '0' && c <= '9'; }

static int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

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
        if (expdigits > 0) end = j;
    }
    std::string num = s.substr(start, end - start);
    return std::strtold(num.c_str(), nullptr);
}

long double power(long double base, long double exponent) {
    if (!(base > 0)) return 1.0L;
    return x87_exp(exponent * x87_ln(base));
}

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

    long double frac = read_decimal("1" + fracpart);
    for (int k = 0; frac >= 1 && k < 1001; ++k) frac = frac / 10;
    frac = frac * 10 - 1;

    long double exponent = 0;
    if (hasexp) {
        bool expneg = false;
        std::string expdigits;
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

vec3 read_vec(const std::string& s) {
    // Parted at the first and the last comma, or without a comma at the first and
    // the last blank; the middle part is read only when the two differ.
    size_t first = s.find(','), last = s.rfind(',');
    if (first == std::string::npos) {
        first = s.find(' ');
        last = s.rfind(' ');
    }
    vec3 v;
    if (first == std::string::npos) {
        v.z = static_cast<double>(read_number(trim_controls(s)));
        return v;
    }
    v.x = static_cast<double>(read_number(trim_controls(s.substr(0, first))));
    v.y = last > first ? static_cast<double>(read_number(trim_controls(s.substr(first + 1, last - first - 1)))) : 0.0;
    v.z = static_cast<double>(read_number(trim_controls(s.substr(last + 1))));
    return v;
}

}  // namespace dravost
