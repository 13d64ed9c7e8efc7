// The file access seam's folder functions, working folder and streamed reading, in a
// scratch folder: what they make, refuse and leave, with the system's backslash
// paths on every platform.
#include <gtest/gtest.h>

#include <string>

#include "file_system.h"
#include "io_errors.h"
#include "simfolder.h"

namespace {

struct FileSystemTest : ::testing::Test {
    simfolder sim;
};

TEST_F(FileSystemTest, MakeFoldersMakesEveryMissingFolderAndKnowsFilesFromFolders) {
    EXPECT_TRUE(make_folders("a\\b\\c"));
    EXPECT_TRUE(is_folder("a") && is_folder("a\\b") && is_folder("a\\b\\c"));
    EXPECT_TRUE(make_folders("a\\b\\c"));  // already there
    sim.write("a\\f.txt", "x");
    EXPECT_TRUE(is_file("a\\f.txt"));
    EXPECT_FALSE(is_folder("a\\f.txt"));
    EXPECT_FALSE(is_file("a\\b"));
    EXPECT_FALSE(make_folders("a\\f.txt"));          // a file stands there
    EXPECT_FALSE(make_folders("a\\f.txt\\below"));   // or above
    EXPECT_FALSE(is_folder("missing"));
    EXPECT_FALSE(make_folders(std::string("a\\z\0y", 5)));  // a zero byte names nothing
    EXPECT_FALSE(is_folder("a\\z"));
}

TEST_F(FileSystemTest, RemovalTakesFilesAndOnlyEmptyFolders) {
    sim.write("d\\f.txt", "x");
    EXPECT_FALSE(remove_empty_folder("d"));  // not empty
    EXPECT_TRUE(is_folder("d"));
    EXPECT_FALSE(remove_file(std::string("d\\f.txt\0", 8)));
    EXPECT_TRUE(remove_file("d\\f.txt"));
    EXPECT_FALSE(is_file("d\\f.txt"));
    EXPECT_FALSE(remove_file("d\\f.txt"));  // gone already
    EXPECT_TRUE(remove_empty_folder("d"));
    EXPECT_FALSE(is_folder("d"));
    EXPECT_FALSE(remove_empty_folder("d"));
}

TEST_F(FileSystemTest, WorkingFolderChangesAndComesBack) {
    sim.write("sub\\inside.txt", "x");
    const std::string start = current_folder();
    ASSERT_FALSE(start.empty());
    EXPECT_EQ(absolute_path(start), start);  // an absolute path stays as it is

    EXPECT_FALSE(change_folder("missing"));
    EXPECT_EQ(current_folder(), start);  // a refused change leaves it
    ASSERT_TRUE(change_folder("sub"));
    EXPECT_TRUE(is_file("inside.txt"));
    const std::string sub = current_folder();
    EXPECT_NE(sub, start);
    EXPECT_EQ(sub.substr(0, start.size()), start);
    EXPECT_EQ(sub.substr(sub.size() - 3), "sub");
    // A relative path is made absolute from the working folder.
    const std::string made = absolute_path("inside.txt");
    ASSERT_GT(made.size(), sub.size());
    EXPECT_EQ(made.substr(0, sub.size()), sub);
    EXPECT_TRUE(made[sub.size()] == '/' || made[sub.size()] == '\\');
    EXPECT_EQ(made.substr(sub.size() + 1), "inside.txt");
    ASSERT_TRUE(change_folder(start));
    EXPECT_EQ(current_folder(), start);
    EXPECT_TRUE(is_file("sub\\inside.txt"));
}

TEST_F(FileSystemTest, OpenForReadingGivesTheBytesAsTheyAre) {
    const std::string bytes("line\r\n\0end", 10);
    sim.write("m\\data.bin", bytes);
    std::FILE* f = open_for_reading("m\\data.bin");
    ASSERT_NE(f, nullptr);
    char buf[32];
    const size_t got = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    EXPECT_EQ(std::string(buf, got), bytes);
    std::string whole;
    EXPECT_EQ(read_whole_file("m\\data.bin", whole), io_ok);
    EXPECT_EQ(whole, bytes);
    EXPECT_EQ(open_for_reading("m\\none.bin"), nullptr);
    EXPECT_EQ(open_for_reading(std::string("m\\data.bin\0x", 12)), nullptr);
}

}  // namespace
