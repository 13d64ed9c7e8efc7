// Loading the hostile planet and sweeping the exports (see hostile_load.h).
#include "hostile_load.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine_state.h"
#include "entries.h"
#include "peak_memory.h"
#include "vessel_api.h"

using namespace dravost;

namespace {

// Planet H's radius in metres, used both when it is described and when each vessel's planet centre
// is placed.
constexpr double radius = 1e6;

bool finite3(const v3typ& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// Releasing, then initialising, drops anything left from an earlier case. The peak is reset only
// just before setfor, so the growth counts the load alone.
size_t load_hostile_planet() {
    release_engine(eng);
    initqv();
    setfortyp s{};
    std::strcpy(s.pname, "H");
    std::strcpy(s.cname, "C");
    s.cogelev = 2;
    s.vsize = 10;
    s.pradius = radius;
    peak_reset();
    setfor(&s);
    return peak_growth();
}

// Only handle 5 is registered, so handle 6 checks an unregistered vessel. The nested loops make 8
// altitudes × 5 places × 2 handles = 80 calls; any ASSERT ends the sweep at its first failure.
void expect_finite_answers(const std::string& what) {
    VSRegVessel(5);
    const double alts[] = {-1e6, -1, 0, 1, 2, 3.4, 100, 1e5};
    const double places[][2] = {{0, 0}, {1e-6, -2e-6}, {0.3, 0.5}, {1.5707963267948966, 0}, {0, 3.141592653589793}};
    for (double alt : alts)
        for (const auto& at : places)
            for (uint32_t handle : {5u, 6u}) {
                maincalltyp m{};
                std::strcpy(m.pname, "H");
                std::strcpy(m.cname, "C");
                m.vhandle = handle;
                m.lat = at[0];
                m.lon = at[1];
                m.alt = alt;
                // The centre lies radius plus altitude straight below, so the vessel stands at alt
                // above the sphere.
                m.pcentre = v3typ{0, -(radius + alt), 0};
                const mainrestyp* r = maincall(&m);
                ASSERT_GE(r->status, contact_status::unchanged) << what;
                ASSERT_TRUE(finite3(r->td[0]) && finite3(r->td[1]) && finite3(r->td[2])) << what << ", alt " << alt;
                ASSERT_TRUE(std::isfinite(r->restalt) && std::isfinite(r->newsize)) << what << ", alt " << alt;
                ASSERT_TRUE(std::isfinite(VSGetATL(5)) && std::isfinite(VSGetElvLoc(5, alt, at[0], at[1])))
                    << what << ", alt " << alt;
                ASSERT_TRUE(std::isfinite(VSGetAbsElvLoc("H", alt, at[0], at[1])) &&
                            std::isfinite(VSGetAbsMaxElvLoc("H", at[0], at[1])))
                    << what << ", alt " << alt;
            }
}

// Answers VSGetAbsElvLoc for planet H at latitude and longitude 0.
double elevation_at_base(double alt) { return VSGetAbsElvLoc("H", alt, 0, 0); }
