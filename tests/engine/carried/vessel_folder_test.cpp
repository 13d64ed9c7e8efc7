// The Vessels folder: definitions in the vessel's own frame (meshes as the vessel's
// own mesh files are, hand-made corners and placement as on a planet with y up),
// the class each names, several definitions of one class, and what the loader
// tells about class lines and keys that mean nothing on a vessel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "carried/vessel_folder.h"
#include "load/surface_definition.h"
#include "simfolder.h"

using namespace dravost;

namespace {

struct told {
    std::vector<load_problem> problems;
    static void collect(void* context, const load_problem& p) {
        static_cast<told*>(context)->problems.push_back(p);
    }
    std::vector<load_problem_kind> kinds() const {
        std::vector<load_problem_kind> k;
        for (const load_problem& p : problems) k.push_back(p.kind);
        return k;
    }
};

carried_tables load_folder(told& sink) {
    carried_tables carried;
    load_vessel_folder(carried, load_sink{told::collect, &sink});
    return carried;
}

void expect_corner(const vec3& got, double x, double y, double z, const char* what) {
    EXPECT_DOUBLE_EQ(got.x, x) << what;
    EXPECT_DOUBLE_EQ(got.y, y) << what;
    EXPECT_DOUBLE_EQ(got.z, z) << what;
}

TEST(VesselFolder, TrianglesStayInTheVesselsFrame) {
    simfolder sim;
    sim.write("dravost\\Vessels\\manifest.qvres", "hull\r\nhand\r\n");
    // A mesh vertex is x, y (up), z (forward), as in the vessel's own mesh.
    sim.write("meshes\\hull.msh", "GROUPS 1\r\nGEOM 3 1\r\n1 2 3 0 1 0\r\n4 2 3 0 1 0\r\n1 2 7 0 1 0\r\n0 1 2\r\n");
    sim.write("dravost\\Vessels\\hull.cfg", "class = Tug\r\nmesh = hull\r\n"
                                             "POS = 10, 20, 30\r\nmesh = hull\r\n"
                                             "POS = 0, 0, 0\r\nROT = 90\r\nmesh = hull\r\n");
    // Hand-made corners are "x, y, height", as on a planet: height is the vessel's y.
    sim.write("dravost\\Vessels\\hand.cfg", "class = Tug\r\n!pstr\r\np0 = 1, 2, 3\r\np1 = 4, 2, 3\r\np2 = 1, 5, 3\r\n!pend\r\n");
    told sink;
    const carried_tables carried = load_folder(sink);
    EXPECT_TRUE(sink.problems.empty());
    ASSERT_EQ(carried.patches.size(), 4u);
    expect_corner(carried.patches[0].p0, 1, 2, 3, "the mesh as written");
    expect_corner(carried.patches[0].p2, 1, 2, 7, "the mesh as written");
    expect_corner(carried.patches[1].p0, 11, 22, 33, "POS: right, up, forward");
    // ROT turns about the up axis, x toward z.
    EXPECT_NEAR(carried.patches[2].p1.x, -3, 1e-12);
    EXPECT_NEAR(carried.patches[2].p1.z, 4, 1e-12);
    EXPECT_DOUBLE_EQ(carried.patches[2].p1.y, 2);
    expect_corner(carried.patches[3].p2, 1, 3, 5, "hand-made: height is y");
    // Both definitions belong to the one class, and so to its one index.
    ASSERT_EQ(carried.classes.size(), 1u);
    EXPECT_EQ(carried.classes[0].name, "Tug");
    EXPECT_EQ(carried.classes[0].definitions, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(carried.classes[0].index.triangles, 4u);
}

TEST(VesselFolder, ClassLinesAndKeysThatMeanNothingOnAVessel) {
    struct row {
        const char* name;
        const char* text;
        std::vector<load_problem_kind> told;
        const char* carrier;  // the class that carries it; "" for none
        size_t patches;
    };
    const row rows[] = {
        {"a class", "class = Rover\r\n!pstr(block)\r\n", {}, "Rover", 2},
        {"classes compare exactly", "class = rover x\r\n!pstr(block)\r\n", {}, "rover x", 2},
        {"no class", "!pstr(block)\r\n", {load_problem_kind::no_class}, "", 2},
        {"a class line without a name", "class =\r\n!pstr(block)\r\n", {load_problem_kind::no_class}, "", 2},
        {"the last class counts", "class = A\r\n!pstr(block)\r\nclass = B\r\n", {load_problem_kind::repeated_class}, "B", 2},
        {"a planet's placement is ignored",
         "class = Rover\r\nbase-lon = 10\r\nbase-lat = 5\r\n!planet\r\n!sphere\r\n!pstr(block)\r\n",
         {load_problem_kind::not_for_here, load_problem_kind::not_for_here, load_problem_kind::not_for_here,
          load_problem_kind::not_for_here},
         "Rover", 2},
        {"a class with no triangles", "class = Empty\r\n", {}, "Empty", 0},
    };
    for (const row& r : rows) {
        simfolder sim;
        sim.write("dravost\\Vessels\\manifest.qvres", "one\r\n");
        sim.write("dravost\\Vessels\\one.cfg", r.text);
        told sink;
        const carried_tables carried = load_folder(sink);
        EXPECT_EQ(sink.kinds(), r.told) << r.name;
        EXPECT_EQ(carried.patches.size(), r.patches) << r.name;
        if (std::string(r.carrier).empty()) {
            EXPECT_TRUE(carried.classes.empty()) << r.name;
        } else {
            ASSERT_EQ(carried.classes.size(), 1u) << r.name;
            EXPECT_EQ(carried.classes[0].name, r.carrier) << r.name;
        }
        // Placed as in the vessel's frame whatever a planet's keys said: the unit
        // block's top at height 1 is the vessel's y = 1.
        if (r.patches) {
            EXPECT_DOUBLE_EQ(carried.patches[0].p0.y, 1) << r.name;
        }
    }
    // A planet's surface ignores "class", and says so.
    simfolder sim;
    sim.write("dravost\\Moon\\pad.cfg", "class = Rover\r\n!pstr(block)\r\n");
    told planet;
    patch_table patches;
    load_surface_file(0, 1e6, "dravost\\Moon\\pad.cfg", patches, load_sink{told::collect, &planet});
    EXPECT_EQ(planet.kinds(), std::vector<load_problem_kind>{load_problem_kind::not_for_here});
    EXPECT_EQ(patches.size(), 2u);
}

}  // namespace
