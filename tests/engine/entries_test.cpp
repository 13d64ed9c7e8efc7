// The four entries the plug-in binds: setfor's tables and answers, maincall's frame,
// funcs.
#include <gtest/gtest.h>

#include <cstring>

#include "dravost/engine_contract.h"
#include "engine_state.h"
#include "entries.h"
#include "simfolder.h"

using namespace dravost;

namespace {

// Copies the names without a terminating zero and at most qvnamelen bytes each. The rest of the
// zero-initialised struct stays zero, so a shorter name ends at the first zero byte after it. The
// radius defaults to 1000 to match the planet centre that vessel() places.
setfortyp describe(const std::string& planet, const std::string& cls, double cog, double size,
                   double radius = 1000) {
    setfortyp s{};
    std::memcpy(s.pname, planet.data(), std::min<size_t>(planet.size(), qvnamelen));
    std::memcpy(s.cname, cls.data(), std::min<size_t>(cls.size(), qvnamelen));
    s.cogelev = cog;
    s.vsize = size;
    s.pradius = radius;
    return s;
}

// A vessel whose planet centre lies 1000 m below, matching describe's default radius; altitude,
// place and handle stay zero.
maincalltyp vessel(const std::string& planet, const std::string& cls) {
    maincalltyp m{};
    std::memcpy(m.pname, planet.data(), std::min<size_t>(planet.size(), qvnamelen));
    std::memcpy(m.cname, cls.data(), std::min<size_t>(cls.size(), qvnamelen));
    m.pcentre = v3typ{0, -1000, 0};
    return m;
}

// Each test gets its own simulator folder, and initqv resets the shared engine eng before the test
// body runs.
class Entries : public ::testing::Test {
  protected:
    simfolder sim;
    void SetUp() override { initqv(); }
};

// The class points follow from COG elevation and size: cog 1.2 puts the first point at y -1.2, and
// size 8 puts it at z 8.
TEST_F(Entries, SetforAnswersTheClassPointsFromOneArea) {
    setfortyp a = describe("Earth", "X", 1.2, 8);
    tdsettyp* first = setfor(&a);
    EXPECT_EQ(first->td[0].y, -1.2);
    EXPECT_EQ(first->td[0].z, 8);
    EXPECT_EQ(first->td[1].x, -3.5);
    EXPECT_EQ(first->td[2].x, 3.5);
    EXPECT_EQ(first->td[2].z, -3.0);

    setfortyp b = describe("Earth", "Y", 2, 10);
    tdsettyp* second = setfor(&b);
    // setfor answers one buffer for every class, so the pointer from the first call now shows
    // class Y's points.
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->td[0].y, -2);

    // A known class keeps the values it was made with.
    setfortyp again = describe("Earth", "X", 5, 20);
    // Describing class X again leaves its first points; only the planet Earth and the classes X
    // and Y exist.
    EXPECT_EQ(setfor(&again)->td[0].y, -1.2);
    EXPECT_EQ(eng.tables.planets.size(), 1u);
    EXPECT_EQ(eng.vessels.classes.size(), 2u);
}

// Names are compared byte for byte: "earth" is a new planet beside "Earth", and "x" and "" are two
// classes.
TEST_F(Entries, NamesAreExactFieldsOfUpTo256Bytes) {
    setfortyp s = describe("Earth", "", 1, 1);
    setfor(&s);  // an empty class name is a class like any other
    setfortyp lower = describe("earth", "x", 1, 1);
    setfor(&lower);
    EXPECT_EQ(eng.tables.planets.size(), 2u);
    EXPECT_EQ(eng.vessels.classes.size(), 2u);
    EXPECT_EQ(eng.vessels.classes[0].name, "");

    setfortyp full = describe(std::string(256, 'P'), std::string(256, 'C'), 1, 1);
    setfor(&full);
    EXPECT_EQ(eng.tables.planets.back().name, std::string(256, 'P'));
    EXPECT_EQ(eng.vessels.classes.back().name, std::string(256, 'C'));

    setfortyp junk = describe("Earth", "", 1, 1);
    // Bytes after the zero that ends a name are ignored, so this describes Earth again and the
    // planet count stays at three.
    std::memcpy(junk.pname + 6, "junk", 4);  // after the zero that ends "Earth"
    setfor(&junk);
    EXPECT_EQ(eng.tables.planets.size(), 3u);
}

TEST_F(Entries, MaincallForUnknownPlanetOrClassAnswersStatusZero) {
    setfortyp s = describe("Earth", "X", 2, 10);
    setfor(&s);
    // Preset values let the loop show that an unknown vessel leaves the point set untouched.
    eng.maincall_result.td[0] = v3typ{7, 8, 9};
    eng.maincall_result.status = contact_status::new_points;
    eng.maincall_result.tests = 5;

    struct unknown {
        const char* planet;
        const char* cls;
    };
    // "earth" is unknown because planet names are case sensitive.
    for (auto u : {unknown{"Mars", "X"}, unknown{"Earth", "Z"}, unknown{"earth", "X"}}) {
        maincalltyp m = vessel(u.planet, u.cls);
        mainrestyp* r = maincall(&m);
        EXPECT_EQ(r->status, contact_status::unknown) << u.planet << "/" << u.cls;
        EXPECT_EQ(r->tests, 0);
        EXPECT_EQ(r->patches, patch_count(eng));
        EXPECT_EQ(r->td[0].x, 7);  // left as the previous call left it
    }
    maincalltyp known = vessel("Earth", "X");
    mainrestyp* r = maincall(&known);
    EXPECT_NE(r->status, contact_status::unknown);
    // A known vessel gets the engine's own result record, with its reserved fields zeroed.
    EXPECT_EQ(r, &eng.maincall_result);
    EXPECT_EQ(r->reserved1[0], 0);
    EXPECT_EQ(r->reserved1[1], 0);
    EXPECT_EQ(r->reserved2, 0);
}

// Codes other than 5, including -5, leave the loaded tables and the ready state as they were.
TEST_F(Entries, FuncsDoesNothingButForCodeFive) {
    setfortyp s = describe("Earth", "X", 2, 10);
    setfor(&s);
    for (int32_t code : {0, 1, 4, 6, -5}) funcs(code);
    EXPECT_EQ(eng.tables.planets.size(), 1u);
    EXPECT_TRUE(engine_ready(eng));
}

TEST_F(Entries, FuncsFiveEndsTheProcessWithExitCodeZero) {
    // The threadsafe style runs the death test in a re-executed child process, so the exit happens
    // there; the empty pattern accepts any error output.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(funcs(5), ::testing::ExitedWithCode(0), "");
}

}  // namespace
