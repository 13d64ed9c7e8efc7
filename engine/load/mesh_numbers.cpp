// Fast number reading for mesh files (see mesh_numbers.h).
#include "load/mesh_numbers.h"

#include <string>

#include "dravost/numbers.h"

namespace dravost {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The digits between begin and end as a whole number; false when there are more
// than fit exactly in the x87's 64-bit mantissa (19), or a character is no digit.
bool digits_value(const char* begin, const char* end, uint64_t& value) {
    if (end - begin > 19) return false;
    value = 0;
    for (const char* p = begin; p != end; ++p) {
        if (!is_digit(*p)) return false;
        value = value * 10 + static_cast<uint64_t>(*p - '0');
    }
    return true;
}

// What the general reader makes of a fraction of `digits` digits whose value is
// `fraction`: "1" followed by them as an exact integer, brought below 1 by tenths
// and back, less the 1. Its operations, one after the other, in extended precision.
long double fraction_part(uint64_t fraction, int digits) {
    long double scale = 1;
    for (int k = 0; k < digits; ++k) scale *= 10;
    long double frac = static_cast<long double>(fraction) + scale;
    for (int k = 0; frac >= 1 && k < 1001; ++k) frac = frac / 10;
    return frac * 10 - 1;
}

// The fraction parts of up to four digits, worked out once: meshes write their
// coordinates with a few decimals, and the chain of divisions is most of the work
// of reading one. The table holds what fraction_part gives, so the same bits.
constexpr int tabled_digits = 4;
struct fraction_table {
    long double parts[11111];  // digits d from (10^d - 1) / 9 on, by value
    fraction_table() {
        size_t k = 0;
        for (int d = 0, count = 1; d <= tabled_digits; ++d, count *= 10)
            for (int v = 0; v < count; ++v) parts[k++] = fraction_part(static_cast<uint64_t>(v), d);
    }
    long double at(uint64_t fraction, int digits) const {
        static constexpr size_t offset[tabled_digits + 1] = {0, 1, 11, 111, 1111};
        return parts[offset[digits] + fraction];
    }
};

// What the general reader does with a plain decimal text, operation for operation:
// the whole part and "1" + fraction as exact integers, the fraction brought below 1
// by tenths and back, the sum (the power of ten of an absent exponent is 1).
long double compose_number(bool negative, uint64_t whole, uint64_t fraction, int digits) {
    static const fraction_table table;
    const long double frac = digits <= tabled_digits ? table.at(fraction, digits) : fraction_part(fraction, digits);
    const long double v = static_cast<long double>(whole) + frac;
    return negative ? -v : v;
}

// A field ends at a blank, a tab or a comment's ";".
bool ends_field(const char* p, const char* end) { return p == end || *p == ' ' || *p == '\t' || *p == ';'; }

}  // namespace

bool read_plain_mesh_number(const char*& p, const char* end, long double& value) {
    const char* q = p;
    const bool negative = q != end && *q == '-';
    if (q != end && (*q == '-' || *q == '+')) ++q;
    uint64_t whole = 0, fraction = 0;
    int whole_digits = 0, digits = 0;
    for (; q != end && is_digit(*q); ++q) {
        if (++whole_digits > 19) return false;
        whole = whole * 10 + static_cast<uint64_t>(*q - '0');
    }
    if (q != end && *q == '.') {
        for (++q; q != end && is_digit(*q); ++q) {
            if (++digits > 18) return false;
            fraction = fraction * 10 + static_cast<uint64_t>(*q - '0');
        }
    }
    if (!ends_field(q, end)) return false;
    value = compose_number(negative, whole, fraction, digits);
    p = q;
    return true;
}

bool read_plain_mesh_int(const char*& p, const char* end, int32_t& value) {
    const char* q = p;
    const bool negative = q != end && *q == '-';
    if (q != end && (*q == '-' || *q == '+')) ++q;
    uint32_t v = 0;
    int digits = 0;
    for (; q != end && is_digit(*q); ++q) {
        if (++digits > 9) return false;
        v = v * 10 + static_cast<uint32_t>(*q - '0');
    }
    if (digits == 0 || !ends_field(q, end)) return false;
    value = static_cast<int32_t>(negative ? 0u - v : v);
    p = q;
    return true;
}

long double read_mesh_number(const char* begin, const char* end) {
    const char* p = begin;
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+')) ++p;
    const char* point = p;
    while (point != end && *point != '.') ++point;
    uint64_t whole = 0, fraction = 0;
    const char* fraction_begin = point == end ? end : point + 1;
    // The fraction is read as "1" followed by its digits, so at most 18 of them.
    if (!digits_value(p, point, whole) || end - fraction_begin > 18 ||
        !digits_value(fraction_begin, end, fraction))
        return read_number(std::string(begin, end));
    return compose_number(negative, whole, fraction, static_cast<int>(end - fraction_begin));
}

int32_t read_mesh_int(const char* begin, const char* end) {
    const char* p = begin;
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+')) ++p;
    // Plain decimal digits, the whole text: accumulated modulo 2^32 with the sign.
    if (p == end || end - p > 9 || (end - p > 1 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')))
        return read_int(std::string(begin, end));
    uint32_t v = 0;
    for (const char* d = p; d != end; ++d) {
        if (!is_digit(*d)) return read_int(std::string(begin, end));
        v = v * 10 + static_cast<uint32_t>(*d - '0');
    }
    return static_cast<int32_t>(negative ? 0u - v : v);
}

}  // namespace dravost
