// The settings number format: rounding to the nearest 0.0001 with ties to even and
// carry, the layout of the digits, numbers beyond 2^31 and values that are not
// finite; and that a shown value reads back to the same text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "number_format.h"
#include "settings_file.h"

using namespace qvcontrol;

struct formatcase {
    long double x;
    const char* text;
};

TEST(SettingsNumberFormat, RoundsToFourDecimalsAndLaysOutDigits) {
    const formatcase cases[] = {
        {0.0L, "0"},
        {2.0L, "2"},
        {0.3, "0.3000"},  // the double below 0.3 is not cut to 0.2999
        {0.7, "0.7000"},
        {0.5, "0.5000"},
        {0.0005, "0.0005"},
        {0.25, "0.2500"},
        {-2.25, "-2.2500"},
        {-0.00001, "0"},  // rounds to zero: no sign
        {-0.0L, "0"},
        {1.99996, "2"},    // carried into the integer part
        {-1.99996, "-2"},
        {-0.99996, "-1"},  // carried from a zero integer part
        {0.99994, "0.9999"},
        {0.03125, "0.0312"},  // exactly 312.5 units: ties to the even 312
        {0.09375, "0.0938"},  // exactly 937.5 units: ties to the even 938
        {50000.0, "50000"},
        {0.01, "0.0100"},
        {12.05, "12.0500"},
        {2147483647.99996, "2147483648"},
    };
    for (const formatcase& c : cases) EXPECT_EQ(format_setting_number(c.x), c.text) << static_cast<double>(c.x);
}

TEST(SettingsNumberFormat, WritesEveryDigitOfLargeNumbers) {
    const formatcase cases[] = {
        {2147483648.0, "2147483648"},
        {-3e9, "-3000000000"},
        {4294967296.5, "4294967296.5000"},
        {9223372036854775808.0, "9223372036854775808"},
        {18446744073709551616.0, "18446744073709551616"},
        {1180591620717411303424.0, "1180591620717411303424"},
        {1e300,
         "1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864043704443"
         "8328838781769425232353604305756447921847867069828483872009265758037378302337947880900593689532349707999450811"
         "19038967640880074652742780142494579258788820056842838115669472196386865459400540160"},
        {-1e300,
         "-1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864043704443"
         "8328838781769425232353604305756447921847867069828483872009265758037378302337947880900593689532349707999450811"
         "19038967640880074652742780142494579258788820056842838115669472196386865459400540160"},
    };
    for (const formatcase& c : cases) EXPECT_EQ(format_setting_number(c.x), c.text) << static_cast<double>(c.x);
}

TEST(SettingsNumberFormat, WritesZeroForValuesThatAreNotFinite) {
    EXPECT_EQ(format_setting_number(std::numeric_limits<long double>::infinity()), "0");
    EXPECT_EQ(format_setting_number(-std::numeric_limits<long double>::infinity()), "0");
    EXPECT_EQ(format_setting_number(std::numeric_limits<long double>::quiet_NaN()), "0");
}

// Load shows the format of the file's value and the box then holds read_number of that
// text; Save formats that again. The text must not drift.
TEST(SettingsNumberFormat, ShownTextReadsBackToTheSameText) {
    const double values[] = {0.3,   0.7,      0.1,   0.2999, 1.0001,     12345.6789, -0.3,
                             0.01,  1e-4,     -7.77, 3.14159, 2147483647.5, 5e9,       123456789.0001};
    for (double v : values) {
        std::string shown = format_setting_number(v);
        EXPECT_EQ(format_setting_number(read_number_box(shown)), shown) << v;
    }
}
