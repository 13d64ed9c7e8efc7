// Checks of definition files' lines: numbers as the engine reads them, the nearest
// real key to a typo, and which lines the checks single out.
#include <gtest/gtest.h>

#include "definition_checks.h"
#include "load/surface_definition.h"
#include "nearest_key.h"

using namespace qvcheck;

namespace {

// Three qvcheck functions are fed literal inputs and their results compared case by case.
// reads_as_written says whether text is a number the engine reads exactly as written. nearest_key
// maps a misspelled key to a real one, or to an empty string when none is close.
// check_definition_lines walks text from dravost::parse_text, appends problems to a problem_list
// and returns the first line that makes triangles. Each table row carries its own expected result,
// and failures print the input that caused them.
TEST(NumberCheck, AcceptsWhatTheEngineReadsAsWrittenAndNothingElse) {
    // 1.5E3 fails although 1E5 and 2.5e-3 pass, because the engine reads only 1.5 of it; trailing
    // text, commas, a second number, hex and an overflowing 1e400 fail too.
    const std::pair<const char*, bool> cases[] = {
        {"12", true},     {" -0.75  ", true}, {"+3", true},      {"2.5e-3", true},  {"1E5", true},
        {".5", true},     {"5.", true},       {"0.000", true},   {"1.5E3", false},  // the engine reads 1.5
        {"abc", false},   {"12abc", false},   {"", false},       {"1,2", false},    {"1e400", false},
        {"1.2.3", false}, {"-", false},       {"e5", false},     {"0x10", false},   {"2 10", false},
    };
    for (const auto& c : cases) EXPECT_EQ(reads_as_written(c.first), c.second) << '"' << c.first << '"';
}

TEST(NearestKey, NamesTheKeyATypoWasMeantToBe) {
    // Letter case follows the real key: scale and Pos become SCALE and POS, base_lon becomes
    // base-lon; colour, x and a comment line expect an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"base_lon", "base-lon"}, {"baselat", "base-lat"}, {"scale", "SCALE"}, {"Pos", "POS"},
        {"pstr(block)", "!pstr(block)"}, {"!pned", "!pend"}, {"mesh_", "mesh"}, {"psb", "psa"},
        {"colour", ""}, {"x", ""}, {"#comment", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(nearest_key(c.first), c.second) << c.first;
}

// first_maker is the expected first_maker_line, 0 when no line makes triangles.
struct lines_case {
    const char* what;
    const char* text;
    std::vector<std::pair<std::string, int32_t>> found;  // kind and line, in order
    int32_t first_maker;
};

TEST(DefinitionLines, SingleOutTheLinesTheEngineMisreadsOrIgnores) {
    const lines_case cases[] = {
        {"every key with a fitting value",
         "base-lon = 1\nbase-lat = -2.5\nx-off = 3\ny-off = 4\npalt = 5\nPOS = 1, 2, 3\nSCALE = 1 2 3\nROT = 90\n"
         "psa = -10\npea = 500\n!surface\n!planet\n!surface\nmesh = a pad\n!pstr(block)\n!pstr\np0 = 1,0,0\n"
         "p1 = 0, 1, 0\np2 = 0,0,1\n!pend\n",
         {}, 14},
        {"a typo, a bad number, a value cut at its trailing blank",
         "base_lon = 1\npsa = ten\nSCALE = 20 2 20 ; size\n!pstr(block)\n",
         {{"unknown-key", 1}, {"not-a-number", 2}, {"not-a-number", 3}}, 4},
        {"placement after the last line that makes triangles",
         "psa = -10\n!pstr(block)\npea = 500\nmesh = m\nPOS = 1, 2, 3\n; note\n!planet\n",
         {{"late-placement", 5}, {"late-placement", 7}}, 2},
        {"a stray !pend makes nothing, so placement after it still counts",
         "!pstr(block)\n!pend\npsa = -10\n!pstr\n!pend\n",
         {}, 1},
        {"no line makes triangles: nothing is late", "!pstr\npsa = 1\n", {}, 0},
        {"an empty value", "pea =  \n!pstr(block)\n", {{"not-a-number", 1}}, 2},
        {"a value after a key that takes none", "!planet =\n!pstr = 1\n!pstr(block) = x ; note\n",
         {{"ignored-value", 2}, {"ignored-value", 3}}, 3},
    };
    // A fresh problem_list per case keeps one text's problems out of the next case's.
    for (const lines_case& c : cases) {
        problem_list out;
        const definition_lines_facts facts = check_definition_lines("f.cfg", dravost::parse_text(c.text), out);
        std::vector<std::pair<std::string, int32_t>> found;
        // Only kind and line are compared here; the wording is checked in the next test.
        for (const problem& p : out) found.emplace_back(p.kind, p.line);
        EXPECT_EQ(found, c.found) << c.what;
        EXPECT_EQ(facts.first_maker_line, c.first_maker) << c.what;
    }
}

TEST(DefinitionLines, SayWhatTheEngineReadsInstead) {
    problem_list out;
    check_definition_lines("f.cfg", dravost::parse_text("ROT = 1.5E3\nSCALE = 20 2 20 ; size\nbase_lon = 1\n"), out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_NE(out[0].message.find("the engine reads 1.5"), std::string::npos) << out[0].message;
    // The value splits into "20", "2 20" and an empty third part, read as 20, 2 and 0.
    EXPECT_EQ(out[1].message, "SCALE = \"20 2 20\": the engine reads (20, 2, 0): of the second part, \"2 20\", it "
                              "reads 2 and ignores the rest; the third part is empty and reads 0");
    EXPECT_NE(out[2].message.find("did you mean \"base-lon\"?"), std::string::npos) << out[2].message;
}

}  // namespace
