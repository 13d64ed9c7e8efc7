// The base-file reader against the simulator's rules: which files are bases, the
// header items, the object labels of each kind of reader, and every way an object
// list ends before its END_OBJECTLIST (the objects read before it stay).
#include <gtest/gtest.h>

#include "base_file.h"

namespace {

// A base file around an object list.
std::string with_list(const std::string& objects) {
    return "BASE-V2.0\r\nName = T\r\nLocation = 1 2\r\nBEGIN_OBJECTLIST\r\n" + objects + "END_OBJECTLIST\r\n";
}

TEST(BaseFile, WhichFilesAreBases) {
    EXPECT_TRUE(is_base_file("BASE-V2.0\r\n"));
    // Blank lines and surrounding spaces before the version word are passed over, and a comment
    // may follow it on the same line.
    EXPECT_TRUE(is_base_file("\r\n  \t\r\n  BASE-V2.0 ; a comment\n"));
    // A comment line is not passed over: the version word must be the first thing on its line
    // after any blank lines.
    EXPECT_FALSE(is_base_file("; a comment first\r\nBASE-V2.0\r\n"));
    EXPECT_FALSE(is_base_file("BASE-V1.0\r\n"));
    EXPECT_FALSE(is_base_file(""));
}

TEST(BaseFile, HeaderItems) {
    // The item word matches in any case, and spaces around the value and a trailing comment are
    // dropped, so the name reads "Cape Test".
    const base_file b = read_base_file(
        "BASE-V2.0\r\n  name   =  Cape Test ; its name\r\nLOCATION = -80.5 28.25\r\nMapObjectsToSphere = true\r\n");
    EXPECT_EQ(b.name, "Cape Test");
    EXPECT_TRUE(b.location_given);
    EXPECT_EQ(b.lon, -80.5);  // longitude first
    EXPECT_EQ(b.lat, 28.25);
    EXPECT_TRUE(b.map_to_sphere);
    // Items after END_PARSE are not read; one number is no location; only TRUE maps.
    const base_file c = read_base_file("BASE-V2.0\r\nLocation = 5\r\nMapObjectsToSphere = yes\r\nEND_PARSE\r\nName = X\r\n");
    EXPECT_EQ(c.name, "");
    EXPECT_FALSE(c.location_given);
    EXPECT_FALSE(c.map_to_sphere);
}

TEST(BaseFile, ObjectLabels) {
    const base_file b = read_base_file(with_list(
        "block ; types and labels in any case\r\n\r\n  pos 1 2 3\r\n  Scale 4\r\n  rot -30\r\nend\r\n"
        "HANGAR2\r\n  SCALE 10 8 20\r\n  ROOFH 3\r\nEND\r\n"
        "TANK\r\n  NSTEP 2\r\nEND\r\n"
        "RUNWAY\r\n  POS 9\r\n  END1 5\r\n  END2 1 2 3\r\n  WIDTH 45\r\n  NRWSEG 2\r\n  RWSEG2 3 0.4 0 1\r\nEND\r\n"
        "MESH\r\n  FILE Tower ; a comment\r\n  WRAPTOSURFACE\r\nEND\r\n"
        "TRAIN2\r\n  HEIGHT 9\r\nEND\r\n"));
    EXPECT_EQ(b.list_cut_line, 0) << b.list_cut_reason;
    ASSERT_EQ(b.objects.size(), 6u);
    const base_object& block = b.objects[0];
    EXPECT_EQ(block.type, object_type::block);
    EXPECT_EQ(block.line, 5);
    EXPECT_EQ(block.pos.y, 2);
    EXPECT_EQ(block.scale.x, 4);  // one number scales all three
    EXPECT_EQ(block.scale.z, 4);
    EXPECT_EQ(block.rot, -30);
    EXPECT_EQ(b.objects[1].roof_height, 3);
    EXPECT_EQ(b.objects[2].sides, 3);  // at least three sides
    const base_object& runway = b.objects[3];
    EXPECT_EQ(runway.pos.x, 0);  // a runway has no POS
    EXPECT_EQ(runway.end1.x, 5);
    // END1 with one number keeps the list going; only x gets the 5, and the parts left out stay 0.
    EXPECT_EQ(runway.end1.z, 0);
    EXPECT_EQ(runway.end2.z, 3);
    EXPECT_EQ(runway.width, 45);
    EXPECT_EQ(runway.section_count, 2);
    ASSERT_EQ(runway.sections.size(), 2u);
    // NRWSEG 2 makes two sections, but only RWSEG2 is given, so the first section is kept with
    // given false.
    EXPECT_FALSE(runway.sections[0].given);
    EXPECT_EQ(runway.sections[1].pieces, 3);
    EXPECT_EQ(runway.sections[1].share, 0.4);
    EXPECT_EQ(b.objects[4].mesh_file, "Tower");
    EXPECT_TRUE(b.objects[4].wrap_to_surface);
    EXPECT_EQ(b.objects[5].train_height, 9);
}

TEST(BaseFile, ObjectListsEndEarly) {
    const std::string block = "BLOCK\r\n  SCALE 10\r\nEND\r\n";  // lines 5 to 7
    struct row {
        const char* what;
        std::string objects;
        size_t kept;
        int32_t line;
        const char* reason;
    };
    const row rows[] = {
        {"a clean list", block + block, 2, 0, ""},
        {"an unknown type word", block + "HANGAR4\r\nEND\r\n" + block, 1, 8, "unknown object type \"HANGAR4\""},
        {"POS with two numbers", block + "BLOCK\r\n  POS 1 2\r\nEND\r\n", 1, 9, "POS needs three numbers"},
        {"SCALE with two numbers", "TANK\r\n  SCALE 1 2\r\nEND\r\n" + block, 0, 6, "SCALE needs one or three numbers"},
        {"ROT without a number", "HANGAR\r\n  ROT x\r\nEND\r\n", 0, 6, "ROT needs a number"},
        {"a texture label out of range", "TANK\r\n  TEX3 a 1 1\r\nEND\r\n", 0, 6, "TEX3 is not a texture label"},
        {"a texture with too few values", "BLOCK\r\n  TEX1 a 1\r\nEND\r\n", 0, 6, "TEX1 needs a texture name"},
        {"ROOFH without a number", "HANGAR2\r\n  ROOFH\r\nEND\r\n", 0, 6, "ROOFH needs a number"},
        {"NAV without a number", "LPAD2\r\n  NAV\r\nEND\r\n", 0, 6, "NAV needs a number"},
        {"a MESH without FILE", block + "MESH\r\n  POS 0 0 0\r\nEND\r\n", 1, 8, "a MESH without FILE"},
        {"a line of 256 characters", block + "BLOCK\r\n  ; " + std::string(252, 'x') + "\r\nEND\r\n", 1, 9,
         "a line of more than 255 characters"},
    };
    for (const row& r : rows) {
        const base_file b = read_base_file(with_list(r.objects));
        EXPECT_EQ(b.objects.size(), r.kept) << r.what;
        EXPECT_EQ(b.list_cut_line, r.line) << r.what;
        // The reason only has to contain the row's text, not match it whole.
        EXPECT_NE(b.list_cut_reason.find(r.reason), std::string::npos) << r.what << ": " << b.list_cut_reason;
    }
    // The file ends inside an object: the objects before it stay.
    const base_file cut = read_base_file("BASE-V2.0\r\nBEGIN_OBJECTLIST\r\n" + block + "TANK\r\n  SCALE 3\r\n");
    EXPECT_EQ(cut.objects.size(), 1u);
    EXPECT_EQ(cut.list_cut_line, 6);
    EXPECT_EQ(cut.list_cut_reason, "the file ends inside this TANK");
}

}  // namespace
