// Hostile settings files: acceps, altlimit and ugvspd made zero, negative, huge or not
// a number (1e99999 reads as infinity, 0e99999 as NaN), and settings files the
// engine cannot use. Each case has its defined result over a pad 3.3333333 m high,
// and every export keeps answering numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>

#include "engine_state.h"
#include "entries.h"
#include "hostile_load.h"
#include "simfolder.h"
#include "vessel_api.h"

using namespace dravost;

namespace {

// A place on the pad, away from the diagonal its two triangles share; the pad is flat,
// so it stands 6.5e-6 m higher above the sphere there than at its centre.
constexpr double lat = 2e-6, lon = -3e-6;
constexpr double pad_top = 3.3333333 + 6.5e-6;

// An unrounded height: the pad's, not a whole multiple of 0.01.
void expect_unrounded(double h) {
    EXPECT_NEAR(h, pad_top, 1e-8);
    EXPECT_NE(h, 3.33);
}

double height(double alt) { return VSGetAbsElvLoc("H", alt, lat, lon); }

// The first touchdown point's y after one contact step of a vessel of class "C"
// (COG elevation 2, class point (0, -2, 10)) resting with its origin at 2 m.
double first_point_y() {
    maincalltyp m{};
    std::strcpy(m.pname, "H");
    std::strcpy(m.cname, "C");
    m.vhandle = 1;
    m.lat = lat;
    m.lon = lon;
    m.alt = 2;
    m.pcentre = v3typ{0, -(1e6 + 2), 0};
    return maincall(&m)->td[0].y;
}

struct settingscase {
    const char* what;
    const char* text;  // nullptr: the settings file is a folder
    std::function<void()> check;
};

TEST(HostileSettings, EachSettingsFileHasItsDefinedResult) {
    const settingscase cases[] = {
        {"acceps 0: heights are not rounded", "acceps = 0", [] { expect_unrounded(height(0)); }},
        {"acceps -0.5: steps of 0.5", "acceps = -0.5", [] { EXPECT_EQ(height(0), 3.5); }},
        {"acceps infinite: not rounded", "acceps = 1e99999", [] {
             EXPECT_TRUE(std::isinf(eng.settings.acceps));
             expect_unrounded(height(0));
         }},
        {"acceps not a number: not rounded", "acceps = 0e99999", [] {
             EXPECT_TRUE(std::isnan(eng.settings.acceps));
             expect_unrounded(height(0));
         }},
        {"acceps 1e300: every height rounds to 0", "acceps = 1e300", [] { EXPECT_EQ(height(0), 0); }},
        {"altlimit 0: nothing at 0, found below", "altlimit = 0", [] {
             EXPECT_EQ(height(0), 0);
             EXPECT_EQ(height(-1), 3.33);
         }},
        {"altlimit minus infinity: nothing anywhere", "altlimit = -1e99999", [] { EXPECT_EQ(height(-1), 0); }},
        {"altlimit not a number: no limit", "altlimit = 0e99999", [] { EXPECT_EQ(height(100), 3.33); }},
        {"altlimit infinite: no limit", "altlimit = 1e99999", [] { EXPECT_EQ(height(100), 3.33); }},
        {"ugvspd 0: no lift above the vessel", "ugvspd = 0", [] { EXPECT_EQ(first_point_y(), -2); }},
        {"ugvspd minus infinity: the points stay", "ugvspd = -1e99999", [] { EXPECT_EQ(first_point_y(), -2); }},
        {"ugvspd infinite: lifted onto the pad at once", "ugvspd = 1e99999", [] { EXPECT_EQ(first_point_y(), -5.33); }},
        {"ugvspd not a number: no lift limit", "ugvspd = 0e99999", [] { EXPECT_EQ(first_point_y(), -5.33); }},
        {"ugvspd -5: pushed 5 m down", "ugvspd = -5", [] { EXPECT_EQ(first_point_y(), 3); }},
        {"all three not numbers", "acceps = 0e99999\r\naltlimit = 0e99999\r\nugvspd = 0e99999",
         [] { expect_unrounded(height(0)); }},
        {"implement past 2^31: neither way moves the points", "implement = 2147483648",
         [] { EXPECT_EQ(first_point_y(), -2); }},
        {"a brace comment that never closes: the defaults", "{ never closed\r\nacceps = 5\r\n",
         [] { EXPECT_EQ(height(0), 3.33); }},
        {"the settings file is a folder: the defaults", nullptr, [] { EXPECT_EQ(height(0), 3.33); }},
    };
    for (const settingscase& c : cases) {
        SCOPED_TRACE(c.what);
        simfolder sim;
        if (c.text) sim.write("dravost\\quarvel.cfg", c.text);
        else std::filesystem::create_directories(sim.root / "dravost/quarvel.cfg");
        sim.write("dravost\\H\\manifest.qvres", "pad\r\n");
        sim.write("dravost\\H\\pad.cfg", "psa = -100\r\npea = 1000\r\nSCALE = 20, 3.3333333, 20\r\n!pstr(block)\r\n");
        load_hostile_planet();
        ASSERT_EQ(patch_count(eng), 2);
        c.check();
        expect_finite_answers(c.what);
    }
}

}  // namespace
