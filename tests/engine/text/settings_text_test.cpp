// The line grammar and the number syntax of the engine's text files.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "dravost/fpu_control.h"
#include "dravost/numbers.h"
#include "dravost/settings_text.h"

using namespace dravost;

namespace {

using kv = std::pair<std::string, std::string>;

// Keeps only the key and value of each parsed line, in order, so the cases compare against plain
// pairs.
std::vector<kv> keysvalues(const std::string& text) {
    std::vector<kv> out;
    for (const parsed_line& r : parse_text(text)) out.emplace_back(r.key, r.value);
    return out;
}

struct grammarcase {
    const char* name;
    std::string text;
    std::vector<kv> expected;
};

TEST(LineGrammar, AcceptsAndSplitsLines) {
    // What the cases show: lines under three characters are dropped, while three blanks give an
    // empty key, and blanks are removed from keys. Leading blanks leave the value, but trailing
    // ones stay up to a ; or // comment. A brace comment may span lines and is cut out, even
    // between two slashes, and a line ending on its closing brace is dropped. CR LF ends a line,
    // Ctrl-Z ends the text, and a lone CR is removed.
    const std::vector<grammarcase> cases = {
        {"three characters", "a=1", {{"a", "1"}}},
        {"two characters", "a=", {}},
        {"blanks and comment", "  ugvspd =  0.75  ; faster", {{"ugvspd", "0.75  "}}},
        {"blank inside key", "alt limit = 10", {{"altlimit", "10"}}},
        {"second equals sign", "a=b=c", {{"a", "b=c"}}},
        {"blank inside value", "mesh = my pad", {{"mesh", "my pad"}}},
        {"slash comment", "x = 5 // note", {{"x", "5 "}}},
        {"slashes parted by a brace comment", "x = a/{c}/b", {{"x", "a//b"}}},
        {"slash before a semicolon", "x = a/;b", {{"x", "a/"}}},
        {"brace closes line", "x = 5 {note}", {}},
        {"blank after brace", "x = 5 {note} ", {{"x", "5  "}}},
        {"indented slashes", "  // note", {{"//note", ""}}},
        {"comment lines", "// a=1\n; b=2\n;c", {}},
        {"three blanks", "   ", {{"", ""}}},
        {"key only", "!pend", {{"!pend", ""}}},
        {"brace over lines", "{ open\nfoo=1\nclose } bar=2\nbaz=3", {{"bar", "2"}, {"baz", "3"}}},
        {"brace opens at value end", "x = 5 {\ny=1\n} z=2", {{"x", "5 "}, {"z", "2"}}},
        {"key-part brace at end", "ab{\ny=1\n} z=2", {{"z", "2"}}},
        {"comment test first, even in a brace", "{ start\n// } fake\nx=1 } y=2", {{"y", "2"}}},
        {"short line leaves brace open", "{ start\n}\nx=1\n} y=2", {{"y", "2"}}},
        {"CR LF and Ctrl-Z", "a=1\r\nb=2\x1a" "c=3", {{"a", "1"}, {"b", "2"}}},
        {"lone CR is dropped", "a=1\rb=2", {{"a", "1b=2"}}},
        {"header as the panel writes it", "{\r\nQuarvel config file.\r\n}\r\n\r\n{General}\r\nugvspd=0.5\t\t//c\r\n",
         {{"Quarvelconfigfile.", ""}, {"ugvspd", "0.5\t\t"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(keysvalues(c.text), c.expected) << c.name;
}

TEST(LineGrammar, EveryViewIsComputed) {
    // POS shows keys need not be lower case. Every line gets all views at once: vec from the comma
    // parts, fval from the leading number, and bval true for 01 and 1.5 but false for true and 2.
    parsed_lines r = parse_text("POS = 10, 2, 5\nflag = 01\nf = 1.5\nt = true\nn = 2");
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].vec.x, 10);
    EXPECT_EQ(r[0].vec.y, 2);
    EXPECT_EQ(r[0].vec.z, 5);
    EXPECT_EQ(r[0].fval, 10);
    EXPECT_TRUE(r[1].bval);
    EXPECT_TRUE(r[2].bval);
    EXPECT_FALSE(r[3].bval);
    EXPECT_FALSE(r[4].bval);
}

TEST(LineGrammar, FileThatCannotBeReadGivesNothing) {
    // A missing file gives an empty result, not an error.
    EXPECT_TRUE(parse_file("no-such-file.cfg").empty());
    // A folder exists but cannot be read as a file.
    EXPECT_TRUE(parse_file(".").empty());
}

TEST(NumberSyntax, ReadNum) {
    struct numcase {
        const char* text;
        double expected;
    };
    // Reading stops at the first character outside the syntax, so 1,2,3 is 1 and 12abc is 12. A
    // second point is passed over, so 1.2.3 is 1.23. Hexadecimal, nan and inf all read as 0, and
    // leading blanks are skipped.
    const numcase cases[] = {
        {"-12.05", -12.05}, {"+3", 3},         {"2.5e-3", 0.0025},  {"2.5e3", 2500},   {"1.2.3", 1.23},
        {"", 0},            {"abc", 0},        {"1,2,3", 1},        {"0x10", 0},       {"nan", 0},
        {"inf", 0},         {"infinity", 0},   {"1E5", 100000},     {"1.5E3", 1.5},    {".05", 0.05},
        {"12abc", 12},      {"0.75  ", 0.75},  {"  7", 7},          {"3e+-2", 0.03},   {"4e2-", 0.04},
        {" -3.5", -2.5},  // the sign is only seen in the first column; " -3" and ".5" add up
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(static_cast<double>(read_number(c.text)), c.expected) << c.text;
    // Out-of-range exponents do not fail: 1e99999 gives infinity and 1e-99999 gives zero.
    EXPECT_TRUE(std::isinf(static_cast<double>(read_number("1e99999"))));
    EXPECT_EQ(static_cast<double>(read_number("1e-99999")), 0.0);
}

TEST(NumberSyntax, ReadInt) {
    struct intcase {
        const char* text;
        int32_t expected;
    };
    // $, x and 0x (in either case) mark hexadecimal, so $1F and x1f are 31 and -$10 is -16. A
    // point ends the number, so 1.5 and 1.0 are both 1.
    const intcase cases[] = {
        {"12", 12},   {"-12", -12}, {"+7", 7},    {"  42", 42}, {"$1F", 31},  {"x1f", 31}, {"0x10", 16},
        {"0X10", 16}, {"12abc", 12}, {"1.5", 1},  {"-1 ", 1},   {"abc", 0},   {"", 0},     {"1.0", 1},
        {"-$10", -16}, {"0", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(read_int(c.text), c.expected) << c.text;
}

TEST(NumberSyntax, Vector) {
    struct veccase {
        const char* text;
        double x, y, z;
    };
    // Blanks separate the parts as commas do. With one separator the parts are x and z and y stays
    // 0; with none, the whole text is z.
    const veccase cases[] = {
        {"1,2,3", 1, 2, 3}, {"1, 2, 3", 1, 2, 3}, {"1 2 3", 1, 2, 3}, {"1,2", 1, 0, 2},
        {"4", 0, 0, 4},     {"1,2,3,4", 1, 2, 4},  // cut at the first and the last comma
    };
    for (const auto& c : cases) {
        vec3 v = read_vec(c.text);
        EXPECT_EQ(v.x, c.x) << c.text;
        EXPECT_EQ(v.y, c.y) << c.text;
        EXPECT_EQ(v.z, c.z) << c.text;
    }
}

TEST(NumberSyntax, PowerAndVectorParts) {
    EXPECT_EQ(power(0, 2), 1.0L);
    EXPECT_EQ(power(-8, 1.0L / 3), 1.0L);
    EXPECT_NEAR(static_cast<double>(power(10, 2)), 100.0, 1e-12);
    EXPECT_EQ(power(10, 0), 1.0L);
    // The parts of a vector value end at the first and the last separator: a comma
    // first, then the last part; the middle one only between two separators.
    const vec3 first_comma = read_vec("a,b,7");
    EXPECT_EQ(first_comma.x, 0);
    EXPECT_EQ(first_comma.z, 7);
    const vec3 no_separator = read_vec("");
    EXPECT_EQ(no_separator.x, 0);
    EXPECT_EQ(no_separator.z, 0);
    // The part after the comma is empty and reads as 0.
    const vec3 one_comma_at_end = read_vec("5,");
    EXPECT_EQ(one_comma_at_end.x, 5);
    EXPECT_EQ(one_comma_at_end.y, 0);
    EXPECT_EQ(one_comma_at_end.z, 0);
}

// The number syntax works in extended precision. A host that runs the x87 unit at
// 53-bit precision would change the stored doubles; the engine's guard restores
// 64-bit precision for the call and the caller's control word afterwards.
TEST(NumberSyntax, ExtendedPrecisionSurvivesALoweredControlWord) {
    // The reference values are read at the test's own control word, before it is changed.
    const char* texts[] = {"0.1", "0.3", "12.345", "-7.77e-3", "0.7", "1.1"};
    std::vector<double> reference;
    for (const char* t : texts) reference.push_back(static_cast<double>(read_number(t)));

    uint16_t before = read_x87_control();
    // Only the precision field is replaced, with its 53-bit setting; the rest of the caller's word
    // is kept.
    auto lowered = static_cast<uint16_t>((before & ~x87_precision_mask) | x87_precision_53);
    write_x87_control(lowered);
    std::vector<double> guarded, unguarded;
    for (const char* t : texts) {
        {
            // The guard lives for one read only, so the unguarded read just after it runs at
            // 53-bit precision.
            fpu_guard g;
            guarded.push_back(static_cast<double>(read_number(t)));
        }
        unguarded.push_back(static_cast<double>(read_number(t)));
    }
    // Read before restoring: it must still be the lowered word, which shows the guard put back the
    // caller's setting and not its own.
    uint16_t after = read_x87_control();
    // Restored before the checks, so the tests that follow run at the precision they started with.
    write_x87_control(before);

    EXPECT_EQ(after, lowered);
    EXPECT_EQ(guarded, reference);
    // Shows the guard is needed: at 53-bit precision some results differ.
    EXPECT_NE(unguarded, reference);
}

}  // namespace
