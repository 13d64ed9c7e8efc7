// No export answers NaN or infinity for finite inputs and settings: a sweep over
// positions, directions, touchdown triangles (degenerate ones included), both
// implementations and settings at their edges, on a planet with pads in awkward
// places (a pole, the date line, below the sphere).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>

#include "engine_state.h"
#include "entries.h"
#include "simfolder.h"
#include "testplanet.h"
#include "vessel_api.h"

using namespace dravost;

namespace {

// A named change to the engine settings, handed to freshvesta so that each case's planet is built
// with it.
struct settingcase {
    const char* name;
    void (*apply)(engine_settings&);
};

// Each case pushes one or two settings to an edge: zero, tiny, huge, negative or infinite. The
// whole sweep below reruns under every case.
const settingcase settingcases[] = {
    {"defaults", [](engine_settings&) {}},
    {"acceps 0", [](engine_settings& s) { s.acceps = 0; }},
    {"acceps 1e-300", [](engine_settings& s) { s.acceps = 1e-300; }},
    {"acceps 1e300", [](engine_settings& s) { s.acceps = 1e300; }},
    {"acceps -0.01", [](engine_settings& s) { s.acceps = -0.01; }},
    {"no sphere lock, no box test", [](engine_settings& s) { s.spherelock = false, s.checklimit = false; }},
    {"ugvspd 0, altlimit 1e300", [](engine_settings& s) { s.ugvspd = 0, s.altlimit = 1e300; }},
    // Infinite values as the settings file can hold them ("1e99999" reads as infinity).
    {"ugvspd -inf", [](engine_settings& s) { s.ugvspd = -HUGE_VAL; }},
    {"ugvspd +inf", [](engine_settings& s) { s.ugvspd = HUGE_VAL; }},
    {"acceps inf, altlimit inf", [](engine_settings& s) { s.acceps = HUGE_VAL, s.altlimit = HUGE_VAL; }},
};

// False as soon as any component is NaN or either infinity.
bool finite3(const v3typ& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST(FiniteResults, EveryAnswerIsANumber) {
    simfolder sim;
    // Altitudes run from a radius below the sphere to far above it; places include both poles,
    // both sides of the date line and angles outside the usual latitude and longitude ranges.
    const double alts[] = {-1e6, -50, 0, 0.001, 12, 31, 45, 1e5, 1e12};
    const location places[] = {onpad(), {pi / 2, 0}, {-pi / 2, 1}, {0, pi}, {0, -pi}, {0.1, 3.1415}, {3, 7}, {0, 0}};
    // The origin gives a centre at zero distance from the vessel; the tiny and huge values test
    // scaling of the down direction.
    const v3typ centres[] = {{0, -1e6, 0}, {0, 0, 0}, {1e-5, 0, 0}, {3, -4, 0}, {1e-300, 0, 0}, {1e300, 1e300, 0}};
    // Only the first row is the ordinary class X triangle; the others give no defined plane.
    const v3typ triangles[][3] = {
        {{0, -2, 10}, {-3.5, -2, -3}, {3.5, -2, -3}},
        {{0, -2, 10}, {0, -2, 0}, {0, -2, -3}},   // collinear
        {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}},        // one point
        {{0, -2, 10}, {0, -2, -3}, {0, 5, 0}},    // a plane along the down direction
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{1e-200, 0, 0}, {0, 1e-200, 0}, {0, 0, 1e-200}},
    };
    const double cogs[] = {0, 2, 1e6};
    for (const settingcase& sc : settingcases) {
        // The same four pads are added for every settings case: one above the sphere, one below
        // it, one near the north pole and one across the date line, each with a range of ±1e9.
        freshvesta(sc.apply);
        addpad(0, padlat, padlon, 30, -1e9, 1e9);
        addpad(0, padlat, padlon, -7, -1e9, 1e9);
        addpad(0, pi / 2 - 1e-6, 0, 5, -1e9, 1e9, 50);  // over the north pole
        addpad(0, 0, pi, 5, -1e9, 1e9, 50);             // across the date line
        // Handle 9 is registered and handle 1 is not, so each step exercises both vessel paths.
        VSRegVessel(9);
        for (int32_t implement : {0, 1, 2}) {
            eng.settings.implement = implement;
            for (const auto& tri : triangles)
                for (double cog : cogs) {
                    // The registered vessel's points and COG elevation are reset before every
                    // position, so each run starts from the triangle under test.
                    VSSetTouchdownPoints(9, tri[0], tri[1], tri[2], cog);
                    for (double alt : alts)
                        for (const location& at : places)
                            for (const v3typ& c : centres)
                                for (uint32_t handle : {9u, 1u}) {
                                    maincalltyp m = vestavessel(handle, alt, at, c);
                                    const mainrestyp* r = maincall(&m);
                                    // Built only when an assertion fails, since gtest streams the
                                    // message only then.
                                    auto where = [&] {
                                        std::ostringstream o;
                                        o << sc.name << ", implement " << implement << ", cog " << cog
                                          << ", alt " << alt << ", at " << at.lat << "/" << at.lon << ", centre "
                                          << c.x << "/" << c.y << "/" << c.z << ", handle " << handle;
                                        return o.str();
                                    };
                                    // ASSERT stops at the first non-finite answer so the failing
                                    // combination is the one reported.
                                    ASSERT_TRUE(finite3(r->td[0]) && finite3(r->td[1]) && finite3(r->td[2]))
                                        << where();
                                    ASSERT_TRUE(std::isfinite(r->restalt) && std::isfinite(r->newsize) &&
                                                std::isfinite(r->cogelev))
                                        << where();
                                    // VSGetATL and VSGetElvLoc read what the step just left for
                                    // the registered vessel, even when the step was for handle 1.
                                    ASSERT_TRUE(std::isfinite(VSGetATL(9)) && std::isfinite(VSGetElvLoc(9, alt, at.lat, at.lon)))
                                        << where();
                                }
                }
        }
        // Queries by planet name need no vessel, so they are checked once per settings case after
        // the sweep.
        for (double alt : alts)
            for (const location& at : places) {
                ASSERT_TRUE(std::isfinite(VSGetAbsElvLoc("Vesta", alt, at.lat, at.lon))) << sc.name;
                ASSERT_TRUE(std::isfinite(VSGetAbsMaxElvLoc("Vesta", at.lat, at.lon))) << sc.name;
            }
    }
}

}  // namespace
