// The plug-in with the real engine over a small planet: a vessel over a 2 m block
// gets touchdown points lowered by at most ugvspd per step until it would stand on
// the block, and then no new points; a vessel beside the block keeps its own.
#include <cmath>
#include <string>

#include "plugin_fixture.h"

namespace {

constexpr double moon_radius = 1737400;

class EndToEnd : public PluginRun {
  protected:
    void SetUp() override {
        PluginRun::SetUp();
        use_engine(built_engine);
        write_surfaces("ugvspd = 0.5\r\nacceps = 0.01\r\n", "Moon",
                       {{"block", "psa = -10\r\npea = 500\r\nSCALE = 20, 2, 20\r\n!pstr(block)\r\n"}});
        add_planet("Moon", moon_radius);
    }
};

TEST_F(EndToEnd, VesselOverABlockIsLiftedByUgvspdPerStep) {
    // 3 m north and 5 m east of the block's centre, standing on the sphere.
    int over = add_vessel("Crawler", "QVCrawler", 5 / moon_radius, 3 / moon_radius, 2);
    int beside = add_vessel("Rover", "QVRover", 50 / moon_radius, 0, 2);
    load();
    const double expected_y[] = {-2.5, -3.0, -3.5, -4.0};  // the points 0.5 m lower each step
    for (double y : expected_y) {
        step();
        const qvhost::vessel_record& v = *qvhost::vessel_at(over);
        for (const VECTOR3& p : v.td) EXPECT_DOUBLE_EQ(p.y, y);
        EXPECT_DOUBLE_EQ(v.size, 8 + (-2 - y));
        // What the simulator does with such points: the lowest one rests on the sphere.
        qvhost::vessel_at(over)->alt = -y;
    }
    EXPECT_EQ(qvhost::vessel_at(over)->touchdown_sets, 4);
    EXPECT_EQ(line(2), "Elevation=4.00");  // the block's top plus the COG elevation
    EXPECT_EQ(line(6), "Altitude ground level=0.00");
    step();  // standing on the block: nothing new
    EXPECT_EQ(qvhost::vessel_at(over)->touchdown_sets, 4);
    EXPECT_EQ(qvhost::vessel_at(beside)->touchdown_sets, 0);
    EXPECT_EQ(qvhost::vessel_at(beside)->td[0].y, -2);
}

}  // namespace
