// Once a vessel's planet and class are known, the per-step entries allocate
// nothing: setfor and maincall for every vessel of every step, registered or not,
// over surfaces or beside them, whatever their names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine_state.h"
#include "entries.h"
#include "heap_meter.h"
#include "simfolder.h"
#include "testplanet.h"
#include "vessel_api.h"

using namespace dravost;

namespace {

TEST(PerStep, SetforAndMaincallAllocateNothingOnceAPlanetAndClassAreKnown) {
    simfolder sim;
    // Names longer than a short string's own room, so that any copy of one would
    // have to allocate.
    const std::string planet(40, 'P'), cls(200, 'C');
    sim.write("dravost\\" + planet + "\\manifest.qvres", "pad\r\n");
    sim.write("dravost\\" + planet + "\\pad.cfg", "base-lat = 17.2\nbase-lon = 28.6\npsa = -100\npea = 1000\n"
                                                   "SCALE = 40, 3, 40\n!pstr(block)\n");
    release_engine(eng);
    initqv();
    setfortyp sf{};
    std::memcpy(sf.pname, planet.data(), planet.size());
    std::memcpy(sf.cname, cls.data(), cls.size());
    sf.cogelev = 2, sf.vsize = 10, sf.pradius = testradius;
    setfor(&sf);  // the planet and the class become known
    VSRegVessel(7);

    maincalltyp vessels[3]{};
    const double lat = 17.2 * pi / 180, lon = 28.6 * pi / 180;
    const double alts[3] = {3.5, 4.0, 900};
    for (int k = 0; k < 3; ++k) {
        std::memcpy(vessels[k].pname, planet.data(), planet.size());
        std::memcpy(vessels[k].cname, cls.data(), cls.size());
        vessels[k].vhandle = k == 0 ? 7u : 100u + static_cast<uint32_t>(k);
        vessels[k].lat = lat, vessels[k].lon = lon + k * 1e-6;
        vessels[k].alt = alts[k];
        vessels[k].pcentre = v3typ{0, -(testradius + alts[k]), 0};
    }
    int tested = 0;
    const size_t before = heap.allocations;
    for (int step = 0; step < 100; ++step)
        for (maincalltyp& m : vessels) {
            setfor(&sf);
            tested += maincall(&m)->tests;
            m.alt += 0.01;
        }
    EXPECT_EQ(heap.allocations - before, 0u);
    EXPECT_GT(tested, 0);  // the steps did look at the surface
}

}  // namespace
