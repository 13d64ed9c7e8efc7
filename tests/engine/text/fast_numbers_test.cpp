// The quick forms of two calculations the engine does millions of times, against
// the forms they replace: the sine and cosine of the query's start point against
// the x87's own functions (within an ulp), and the mesh files' number reader
// against the general number reader (the same bits for every text, ordinary or
// odd). A digest of their bits is the same on both targets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "dravost/numbers.h"
#include "dravost/settings_text.h"
#include "load/mesh_numbers.h"
#include "math/sine_cosine.h"
#include "math/x87_math.h"

using namespace dravost;

namespace {

uint64_t bits(double d) {
    uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    return u;
}

// How far a double lies from an exact value, in ulps of the double nearest to it.
double ulps(double a, long double exact) {
    const double near = static_cast<double>(exact);
    const double gap = std::nextafter(std::fabs(near), INFINITY) - std::fabs(near);
    return static_cast<double>(std::fabs(a - exact) / gap);
}

// The sine and cosine to far better than a double: the angle reduced by pi/2 given
// in three parts to 140 bits, then the x87's functions on [-pi/4, pi/4], where they
// are accurate to the last bit of extended precision.
void reference(double x, long double& sine, long double& cosine) {
    constexpr long double p1 = 0x1.921fb54442000p+0L, p2 = 0x1.a308d3131a000p-41L, p3 = -0xeba3f91f1976b7fp-142L;
    const long double k = x87_round(x / (p1 + p2));
    const long double r = ((x - k * p1) - k * p2) - k * p3;
    const long double s = x87_sin(r), c = x87_cos(r);
    switch (static_cast<long long>(k) & 3) {
    case 0: sine = s, cosine = c; break;
    case 1: sine = c, cosine = -s; break;
    case 2: sine = -s, cosine = -c; break;
    default: sine = -c, cosine = s; break;
    }
}

std::vector<double> angles() {
    std::vector<double> a;
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int k = 0; k < 200000; ++k) a.push_back(unit(rng) * 7);        // every quadrant, twice over
    for (int k = 0; k < 20000; ++k) a.push_back(unit(rng) * 1e-6);       // tiny
    for (int k = 0; k < 20000; ++k) a.push_back(unit(rng) * 9e4);        // large
    for (int q = -8; q <= 8; ++q) {                                      // beside multiples of pi/2
        double m = q * 1.5707963267948966;
        for (int u = -3; u <= 3; ++u) a.push_back(m + u * 1e-16 * (q ? std::fabs(m) : 1));
        a.push_back(std::nextafter(m, 10)), a.push_back(std::nextafter(m, -10));
    }
    for (double v : {0.0, -0.0, 0.7853981633974483, 1.5707963267948966, 3.141592653589793, 99999.9, -99999.9})
        a.push_back(v);
    return a;
}

TEST(FastNumbers, SineAndCosineAreWithinAnUlpOfTheExactValues) {
    for (double x : angles()) {
        if (std::fabs(x) >= 1e5) continue;  // the x87's range, checked below
        double s, c;
        sine_cosine(x, s, c);
        long double exact_s, exact_c;
        reference(x, exact_s, exact_c);
        ASSERT_LE(ulps(s, exact_s), 1.0) << "sin " << x;
        ASSERT_LE(ulps(c, exact_c), 1.0) << "cos " << x;
    }
    // Beyond the reduction's reach, and what is not a number, the x87's own values.
    double s, c;
    sine_cosine(1e7, s, c);
    EXPECT_EQ(bits(s), bits(static_cast<double>(x87_sin(1e7))));
    sine_cosine(NAN, s, c);
    EXPECT_TRUE(std::isnan(s) && std::isnan(c));
}

// Number texts as mesh files write them, and odd ones: signs, leading and trailing
// points and zeros, long digit strings, exponents in every spelling, hexadecimal,
// garbage.
std::vector<std::string> number_texts() {
    std::vector<std::string> t = {"",      "-",     "+",     ".",    "-.",     "0",     "-0",    "+0.000",
                                  "007",   "1.",    ".5",    "-.05", "1.2.3",  "1e5",   "1.5e-3", "2.5E3",
                                  "1,5",   "$10",   "0x1f",  "abc",  "1a",     "--1",   "-+1",    "1 2",
                                  "12345678901234567890", "0.1234567890123456789", "9999999999999999999.999999999999999999",
                                  "1e99999", "nan",   "inf",   "1.0000000000000000001", "-0.0"};
    std::mt19937_64 rng(9);
    auto digits = [&](int n) {
        std::string d;
        for (int k = 0; k < n; ++k) d += static_cast<char>('0' + rng() % 10);
        return d;
    };
    for (int k = 0; k < 100000; ++k) {
        std::string s;
        if (rng() % 4 == 0) s += rng() % 2 ? "-" : "+";
        s += digits(static_cast<int>(rng() % 22));
        if (rng() % 5) s += "." + digits(static_cast<int>(rng() % 21));
        if (rng() % 50 == 0) s += "e" + std::string(rng() % 2 ? "-" : "") + digits(static_cast<int>(1 + rng() % 3));
        if (rng() % 80 == 0) s.insert(static_cast<size_t>(rng() % (s.size() + 1)), 1, "x;.a "[rng() % 5]);
        t.push_back(s);
    }
    return t;
}

TEST(FastNumbers, MeshNumbersAreReadAsTheGeneralReaderReadsThem) {
    for (const std::string& s : number_texts()) {
        const char* b = s.data();
        const auto fast = static_cast<double>(read_mesh_number(b, b + s.size()));
        const auto general = static_cast<double>(read_number(s));
        ASSERT_EQ(bits(fast), bits(general)) << "\"" << s << "\": " << fast << " vs " << general;
        ASSERT_EQ(read_mesh_int(b, b + s.size()), read_int(s)) << "\"" << s << "\"";
    }
}

// A line's field read in one pass gives what reading the field by itself gives,
// whatever ends it (a blank, a tab, a comment or the line's end), and passes over
// exactly the field; a field it does not take is left to the field-by-field read.
TEST(FastNumbers, FieldsReadInOnePassAreReadAsTheFieldAlone) {
    int taken = 0;
    for (const std::string& s : number_texts()) {
        if (s.find_first_of(" \t;") != std::string::npos) continue;  // not one field
        for (const char* after : {"", " 7", "\t7", ";c"}) {
            const std::string line = s + after;
            const char* p = line.data();
            long double value = 0;
            if (read_plain_mesh_number(p, line.data() + line.size(), value)) {
                ++taken;
                ASSERT_EQ(p, line.data() + s.size()) << "\"" << line << "\"";
                ASSERT_EQ(bits(static_cast<double>(value)), bits(static_cast<double>(read_mesh_number(s.data(), s.data() + s.size()))))
                    << "\"" << line << "\"";
            } else {
                ASSERT_EQ(p, line.data()) << "\"" << line << "\"";
            }
            p = line.data();
            int32_t n = 0;
            if (read_plain_mesh_int(p, line.data() + line.size(), n)) {
                ASSERT_EQ(p, line.data() + s.size()) << "\"" << line << "\"";
                ASSERT_EQ(n, read_mesh_int(s.data(), s.data() + s.size())) << "\"" << line << "\"";
            }
        }
    }
    EXPECT_GT(taken, 100000);  // the ordinary texts do take the one-pass read
}

// The same bits on both targets: a digest of the quick forms' results over fixed
// inputs, recorded once. A change of it means the engine computes other numbers.
TEST(FastNumbers, GiveTheSameBitsOnEveryTarget) {
    uint64_t digest = 1469598103934665603ull;
    auto mix = [&](double v) {
        digest ^= bits(v);
        digest *= 1099511628211ull;
    };
    for (int k = -3000; k <= 3000; ++k) {
        double s, c;
        sine_cosine(k * 0.0013 + 0.000123, s, c);
        mix(s), mix(c);
    }
    for (const char* t : {"123.4567", "-0.0001", "98765.4321", "5.", ".25", "-17"})
        mix(static_cast<double>(read_mesh_number(t, t + std::strlen(t))));
    EXPECT_EQ(digest, 0x56bbaae345f61dd2u) << std::hex << digest;
}

}  // namespace
