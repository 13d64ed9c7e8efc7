// Every object type, turned and not, scaled, north and south of the equator and
// across longitude 180, converted by qvbase and asked through the engine's own
// query: the highest surface at points inside each top and just outside it, against
// heights worked out by hand from the base files below (Moon, R = 1738000 m).
// Outside a top nothing is crossed and the engine answers exactly 0.
#include <gtest/gtest.h>

#include <sstream>

#include "engine_probe.h"
#include "query/elevation.h"
#include "run.h"
#include "simfolder.h"

namespace {

constexpr double moon_radius = 1738000;

// North of the equator, objects not lowered to the sphere: at a distance d from the
// origin a top floats d^2 / 2R above its height (0.0115 m at 200 m).
const char* const north_base = R"(BASE-V2.0
Name = North Cases
Location = 10 20
MapObjectsToSphere = FALSE
BEGIN_OBJECTLIST
BLOCK
  POS 0 0 0
  SCALE 20 10 40
END
BLOCK
  POS 200 5 0
  SCALE 40 15 30
  ROT 30
END
HANGAR
  POS -200 0 0
  SCALE 30 20 60
END
HANGAR2
  POS 0 0 200
  SCALE 20 12 30
  ROOFH 4
END
HANGAR3
  POS 0 0 -200
  SCALE 40 16 20
  ROT 90
END
TANK
  POS 300 0 300
  SCALE 10 8 6
  NSTEP 8
END
LPAD1
  POS -300 3 300
  SCALE 0.5
END
LPAD2
  POS 0 2 -400
  SCALE 0.25
END
LPAD2A
  POS 400 1 0
  SCALE 0.25
  ROT 45
END
RUNWAY
  END1 -500 0 -500
  END2 -500 0 500
  WIDTH 30
  NRWSEG 2
  RWSEG1 4 0.5
  RWSEG2 4 0.5
END
MESH
  FILE qvcase
  POS 500 0 -500
  SCALE 2 3 1
  ROT 90
END
TRAIN1
  END1 -600 0 0
  END2 -600 0 200
END
TRAIN2
  END1 600 0 -100
  END2 600 0 100
  HEIGHT 11
END
BLOCK
  POS -2000 0 0
  SCALE 10 5 10
END
END_OBJECTLIST
)";

// South of the equator, 0.001 degrees west of longitude 180 (21.2 m at this
// latitude), each object lowered to the sphere at its position.
const char* const south_base = R"(BASE-V2.0
Name = South Cases
Location = 179.999 -45.5
MapObjectsToSphere = TRUE
BEGIN_OBJECTLIST
BLOCK
  POS 0 0 40
  SCALE 20 6 100
END
BLOCK
  POS 2000 0 0
  SCALE 10 5 10
END
TANK
  POS -100 0 -100
  SCALE 10 4 5
  ROT 45
END
END_OBJECTLIST
)";

// A flat top 10 m up over x -5..5, z -2..2 in the mesh's own axes.
const char* const case_mesh = "MSHX1\nGROUPS 1\nGEOM 4 2\n-5 10 -2 0 1 0\n5 10 -2 0 1 0\n5 10 2 0 1 0\n"
                              "-5 10 2 0 1 0\n0 1 2\n0 2 3\n";

struct point_case {
    const char* what;
    bool south;         // which base
    double x, z;        // metres south and east of its origin
    double vessel_alt;  // the altitude the engine is asked for
    double expected;    // metres above the sphere
    double tolerance;
};

// Heights by hand: the top's height in the base frame (with the sphere's drop at the
// object's position taken off in the south base), seen from the sphere at the
// point: sqrt((R + y)^2 + x^2 + z^2) - R.
const point_case cases[] = {
    {"block, inside", false, 5, 15, 11, 10.0001, 0.05},
    {"block, just outside its 40 m side", false, 5, 21, 11, 0, 0},
    {"block 40 x 30 turned 30 deg, near corner (18, 13)", false, 209.0885, 20.2583, 21, 20.0127, 0.05},
    {"the same, near corner (19, 14): outside a block turned before it is scaled", false, 200 + 9.4545,
     9.5 + 12.1244, 21, 20.0127, 0.05},
    {"the same, near corner (-19, -14)", false, 200 - 9.4545, -9.5 - 12.1244, 21, 20.0127, 0.05},
    {"the same, 1 m beyond its 40 m side", false, 218.1865, 10.5, 21, 0, 0},
    {"hangar, top strip at 0.975 of its height", false, -198, 10, 21, 19.5113, 0.05},
    {"hangar, upper facet", false, -191, -10, 21, 16.6014, 0.05},
    {"hangar, facet above the eave", false, -186, 0, 21, 11.3195, 0.05},
    {"hangar, beside its wall", false, -184, 0, 21, 0, 0},
    {"hangar, from a vessel 10 m below its window", false, -198, 10, 2, 0, 0},
    {"hangar2, roof plane between ridge and eave", false, 5, 210, 13, 10.0127, 0.05},
    {"hangar2, near the eave (ROOFH 4)", false, -9, 186, 13, 8.4100, 0.05},
    {"hangar2, beyond its end", false, 0, 216, 13, 0, 0},
    {"hangar3 turned 90 deg, flank", false, -3, -190, 17, 12.0104, 0.05},
    {"hangar3 turned 90 deg, ridge", false, 2, -200, 17, 16.0115, 0.05},
    {"hangar3 turned 90 deg, beyond its arch", false, 0, -179.5, 17, 0, 0},
    {"tank (radii 10 and 6, 8 sides), top", false, 305, 302, 9, 8.0530, 0.05},
    {"tank, beyond the corner on its 6 m radius", false, 300, 306.5, 9, 0, 0},
    {"lpad1 (apothem 20) on a 3 m footing", false, -290, 310, 4, 3.0518, 0.05},
    {"lpad1, crest of its rim", false, -279.538, 300, 4, 3.5484, 0.05},
    {"lpad1, beyond its rim", false, -278.5, 300, 4, 0, 0},
    {"lpad2 (20 m square) at 2 m", false, 9, -391, 3, 2.0440, 0.05},
    {"lpad2, from a vessel resting beside it", false, 9, -391, 2, 2.0440, 0.05},
    {"lpad2, beyond its side", false, 11, -400, 3, 0, 0},
    {"lpad2a turned 45 deg", false, 400, 12.7279, 2, 1.0461, 0.05},
    {"lpad2a turned 45 deg, beyond its corner", false, 407.4246, 7.4246, 2, 0, 0},
    // Runway vertices lie on the sphere; the flat pieces between them sag below it by
    // 125^2 / 8R along and 30^2 / 8R across.
    {"runway, middle of a 125 m piece", false, -500, -437.5, 2, -0.0011885, 0.00002},
    {"runway, at a cross-section", false, -500, -375, 2, -0.0000647, 0.00002},
    {"runway, beyond its 30 m width", false, -516, 0, 2, 0, 0},
    {"mesh scaled 2 x 1 in its own axes, then turned 90 deg", false, 501.5, -508, 31, 30.1466, 0.05},
    {"mesh: outside, where turning before scaling would put it", false, 503, -500, 31, 0, 0},
    {"train1 cabin top (4.5 m), 10 m from END1", false, -599, 10, 6, 4.6033, 0.05},
    {"train1 track top (1 m)", false, -600, 100, 6, 1.1064, 0.05},
    {"train1, beside the track", false, -597, 100, 6, 0, 0},
    {"train2, cabin right of the track 10 m from END1", false, 602.5, -90, 11, 10.1068, 0.05},
    {"train2, cabin left of the track 10 m before END2", false, 597.5, 90, 11, 10.1050, 0.05},
    {"train2, no cabin right of the track there", false, 602.5, 90, 11, 0, 0},
    {"block 2 km away, not lowered: floats", false, -2000, 0, 7, 6.1507, 0.05},
    {"block across longitude 180, west of it", true, 0, 0, 7, 5.9995, 0.05},
    {"block across longitude 180, east of it", true, 0, 60, 7, 6.0006, 0.05},
    {"block across longitude 180, beyond its end", true, 0, 95, 7, 0, 0},
    {"block 2 km away, lowered to the sphere", true, 2000, 0, 6, 5.0000, 0.05},
    {"tank radii 10 and 5 turned 45 deg", true, -94.3431, -94.3431, 5, 3.9994, 0.05},
    {"tank turned 45 deg, beyond its 5 m radius", true, -104.2426, -95.7574, 5, 0, 0},
};

TEST(ObjectCases, TopsStandWhereTheBaseFilesPutThem) {
    simfolder sim;
    sim.write("Config\\Moon.cfg", "Size = 1.738e6\r\n");
    sim.write("Config\\Moon\\Base\\north.cfg", north_base);
    sim.write("Config\\Moon\\Base\\south.cfg", south_base);
    sim.write("Meshes\\qvcase.msh", case_mesh);
    std::ostringstream out, err;
    ASSERT_EQ(run_qvbase({"Moon"}, out, err), 0) << out.str() << err.str();
    EXPECT_NE(out.str().find("Total: 1 planet, 2 bases: 17 objects converted, 0 skipped, 0 not converted; 0 problems"),
              std::string::npos)
        << out.str();

    const engine_probe probe("Moon", moon_radius);
    for (const point_case& c : cases) {
        const double lon = c.south ? 179.999 : 10, lat = c.south ? -45.5 : 20;
        const double h = probe.height(lon, lat, c.x, c.z, c.vessel_alt);
        if (c.tolerance == 0) EXPECT_EQ(h, 0) << c.what;
        else EXPECT_NEAR(h, c.expected, c.tolerance) << c.what;
    }
}

// The frame's worked example: a block 40 x 30 m turned 30 deg, 70 m from the origin
// of a base that lowers its objects to the sphere. Its flat roof leans by 1.6 mm
// over its width; each corner's height and the centre's, to 0.2 mm.
TEST(ObjectCases, WorkedExampleToTheMillimetre) {
    simfolder sim;
    sim.write("Config\\Moon.cfg", "Size = 1.738e6\r\n");
    sim.write("Config\\Moon\\Base\\example.cfg",
              "BASE-V2.0\r\nName = Example\r\nLocation = -33.4375 +41.125\r\nMapObjectsToSphere = TRUE\r\n"
              "BEGIN_OBJECTLIST\r\nBLOCK\r\n  POS -60.62 0 -35\r\n  ROT 30\r\n  SCALE 40 15 30\r\nEND\r\n"
              "END_OBJECTLIST\r\n");
    std::ostringstream out, err;
    ASSERT_EQ(run_qvbase({}, out, err), 0) << out.str() << err.str();
    const engine_probe probe("Moon", moon_radius);
    struct corner {
        double lat, lon, height;
    };
    const corner centre{41.126998402, -33.439031779, 15.0000};
    const corner corners[] = {{41.126180162, -33.439162632, 14.9994},
                              {41.127322129, -33.440037967, 15.0010},
                              {41.127816642, -33.438900922, 15.0010},
                              {41.126674666, -33.438025600, 14.9994}};
    const double d = 3.14159265358979323846 / 180;
    auto at = [&](double lat, double lon) {
        return dravost::elevation(probe.engine.tables, probe.engine.settings, probe.planet,
                                  query_mode::within_window, 16, lat * d, lon * d)
            .height;
    };
    EXPECT_NEAR(at(centre.lat, centre.lon), centre.height, 0.0002);
    // Each corner pulled 1% toward the centre: on a flat roof the height moves 1% too.
    for (const corner& c : corners) {
        const double lat = c.lat + 0.01 * (centre.lat - c.lat), lon = c.lon + 0.01 * (centre.lon - c.lon);
        EXPECT_NEAR(at(lat, lon), c.height + 0.01 * (centre.height - c.height), 0.0002) << c.lat << " " << c.lon;
    }
}

}  // namespace
