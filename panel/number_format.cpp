// The settings number format (see number_format.h). Rounding instead of cutting the
// fourth decimal keeps a value that is loaded and saved unchanged: 0.3 is written
// 0.3000, not 0.2999.
#include "number_format.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "dravost/fpu_control.h"

namespace qvcontrol {

// The decimal digits of a whole number v >= 0, exactly, also beyond 2^64.
static std::string integer_digits(long double v) {
    if (v < 18446744073709551616.0L) return std::to_string(static_cast<unsigned long long>(v));
    // v = mantissa * 2^shift with a 64-bit mantissa; the product is built in base 10^9.
    int exp = 0;
    long double m = std::frexp(v, &exp);
    auto mantissa = static_cast<uint64_t>(std::ldexp(m, 64));
    std::vector<uint32_t> limbs{static_cast<uint32_t>(mantissa % 1000000000u),
                                static_cast<uint32_t>(mantissa / 1000000000u % 1000000000u),
                                static_cast<uint32_t>(mantissa / 1000000000u / 1000000000u)};
    for (int i = 64; i < exp; ++i) {
        uint32_t carry = 0;
        for (uint32_t& limb : limbs) {
            uint64_t d = static_cast<uint64_t>(limb) * 2 + carry;
            limb = static_cast<uint32_t>(d % 1000000000u);
            carry = static_cast<uint32_t>(d / 1000000000u);
        }
        if (carry) limbs.push_back(carry);
    }
    while (limbs.size() > 1 && limbs.back() == 0) limbs.pop_back();
    std::string text = std::to_string(limbs.back());
    for (size_t i = limbs.size() - 1; i-- > 0;) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%09u", static_cast<unsigned>(limbs[i]));
        text += buf;
    }
    return text;
}

std::string format_setting_number(long double x) {
    fpu_guard guard;  // 64-bit mantissa and round-to-nearest, whatever the caller runs at
    if (!std::isfinite(x)) return "0";
    // The integer part, cut toward zero; x minus it is exact.
    long double whole = std::trunc(x);
    // The fraction in units of 0.0001, the product in 80-bit, rounded to the
    // nearest whole unit with ties to even; a full 10000 carries over.
    long double frac = std::nearbyint((x - whole) * 10000.0L);
    if (std::fabs(frac) >= 10000.0L) {
        whole += frac > 0 ? 1.0L : -1.0L;
        frac = 0;
    }
    // The sign; both parts then count as non-negative (a zero result gets none).
    bool negative = whole < 0 || frac < 0;
    whole = std::fabs(whole);
    frac = std::fabs(frac);
    // Digits, the point and four fraction digits only when the fraction is not zero.
    std::string text = integer_digits(whole);
    if (frac != 0) {
        char buf[16];
        std::snprintf(buf, sizeof buf, ".%04d", static_cast<int>(frac));
        text += buf;
    }
    return negative ? "-" + text : text;
}

}  // namespace qvcontrol
