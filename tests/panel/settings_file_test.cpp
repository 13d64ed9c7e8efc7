// Load settings and save settings on the in-memory window: the boxes a start
// shows, the exact sixteen lines a Save writes, edits, and failed writes.
#include <filesystem>

#include "expected_settings.h"
#include "panel_fixture.h"
#include "settings_file.h"

using namespace qvcontrol;

TEST_F(PanelTest, WithoutSettingsFileShowsCreationTextsAndSavesZeros) {
    std::filesystem::create_directories(at(DRAVOST_FOLDER));
    start();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ui::text(panel.controls.edit_boxes[i]), "EditBox" + std::to_string(i + 1));
    EXPECT_FALSE(ui::is_checked(panel.controls.sphere_lock));
    EXPECT_FALSE(ui::is_checked(panel.controls.tilting));
    EXPECT_FALSE(ui::is_checked(panel.controls.check_limit));
    ui::click(panel.controls.save);
    EXPECT_EQ(file(settings_file), expected_settings_file("0", "", "0", "0", "0", "0", "0", "0"));
    EXPECT_FALSE(ui::window.ended);
}

TEST_F(PanelTest, LoadsTheFileAndSavesItBackWithoutDrift) {
    sim.write(settings_file,
              "{ engine settings }\r\n"
              "ugvspd = 0.3\r\n"
              "pleps = 1000\r\n"
              "cfgdir =  dravost\\ \t; the surface root\r\n"
              "acceps=0.01\r\n"
              "altlimit = 20000\n"
              "altlimit = 50000\n"
              "spherelock = 1\r\n"
              "checklimit = true\r\n"
              "vtilt=1\r\n"
              "implement = 1.0\r\n"
              "UGVSPD = 9\r\n");
    start();
    EXPECT_EQ(ui::text(panel.controls.edit_boxes[0]), "0.3000");
    EXPECT_EQ(ui::text(panel.controls.edit_boxes[1]), "1");
    EXPECT_EQ(ui::text(panel.controls.edit_boxes[2]), "50000");  // the key's last value
    EXPECT_EQ(ui::text(panel.controls.edit_boxes[3]), "0.0100");
    EXPECT_EQ(ui::text(panel.controls.edit_boxes[4]), "dravost\\");  // trimmed at both ends
    EXPECT_TRUE(ui::is_checked(panel.controls.sphere_lock));
    EXPECT_FALSE(ui::is_checked(panel.controls.check_limit));  // "true" does not read as 1
    EXPECT_TRUE(ui::is_checked(panel.controls.tilting));
    // The change events ran: the settings hold what read_number makes of the shown text.
    EXPECT_EQ(panel.settings.ugvspd, read_number_box("0.3000"));
    EXPECT_EQ(panel.settings.cfgdir, "dravost\\");

    ui::click(panel.controls.save);
    const std::string saved = expected_settings_file("0.3000", "dravost\\", "0.0100", "50000", "1", "0", "1", "1");
    EXPECT_EQ(file(settings_file), saved);  // pleps and the unknown lines are gone

    // Loaded and saved again without edits: the same bytes.
    start();
    ui::click(panel.controls.save);
    EXPECT_EQ(file(settings_file), saved);
}

TEST_F(PanelTest, EditsReachTheFileAndTheNextStart) {
    std::filesystem::create_directories(at(DRAVOST_FOLDER));
    start();
    ui::type_text(panel.controls.edit_boxes[0], "0.75");
    ui::type_text(panel.controls.edit_boxes[1], "1");
    ui::type_text(panel.controls.edit_boxes[2], "abc");  // not a number: 0, the text stays as typed
    ui::type_text(panel.controls.edit_boxes[3], "2.5e-3");
    ui::type_text(panel.controls.edit_boxes[4], "dravost\\ ");  // a trailing blank is kept
    ui::click(panel.controls.tilting);
    ui::click(panel.controls.sphere_lock);
    ui::click(panel.controls.sphere_lock);  // toggled back
    ui::click(panel.controls.check_limit);
    EXPECT_EQ(ui::text(panel.controls.edit_boxes[2]), "abc");
    ui::click(panel.controls.save);
    EXPECT_EQ(file(settings_file), expected_settings_file("0.7500", "dravost\\ ", "0.0025", "0", "0", "1", "1", "1"));

    start();
    EXPECT_EQ(ui::text(panel.controls.edit_boxes[4]), "dravost\\");  // the blank is gone after a load
    EXPECT_TRUE(ui::is_checked(panel.controls.tilting));
    EXPECT_TRUE(ui::is_checked(panel.controls.check_limit));
    EXPECT_FALSE(ui::is_checked(panel.controls.sphere_lock));
    EXPECT_EQ(ui::text(panel.controls.edit_boxes[0]), "0.7500");
}

// A settings file whose name is taken by a folder is no settings file.
TEST_F(PanelTest, FolderNamedLikeTheSettingsFileCountsAsMissing) {
    std::filesystem::create_directories(at(settings_file));
    start();
    EXPECT_EQ(ui::text(panel.controls.edit_boxes[0]), "EditBox1");
    EXPECT_FALSE(ui::window.ended);
}

TEST_F(PanelTest, FailedSaveReportsAndKeepsTheOldFile) {
    struct failcase {
        const char* name;
        bool engine_folder;  // "..\dravost\" exists
        bool temp_blocked;   // a folder stands where the new file is written first
        const char* message;
    };
    const failcase cases[] = {
        {"no engine folder", false, false, "Application Error: Invalid filename"},
        {"new file cannot be created", true, true, "Application Error: File access denied"},
    };
    for (const failcase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(at(DRAVOST_FOLDER));
        const std::string old = "ugvspd = 2\r\n";
        if (c.engine_folder) sim.write(settings_file, old);
        if (c.temp_blocked) std::filesystem::create_directories(at(settings_file + ".tmp"));
        start();
        ui::type_text(panel.controls.edit_boxes[0], "7");
        ui::click(panel.controls.save);
        ASSERT_EQ(ui::window.boxes.size(), 1u);
        EXPECT_EQ(ui::window.boxes[0], c.message);
        EXPECT_TRUE(ui::window.ended);
        EXPECT_EQ(ui::window.exit_code, 1);
        if (c.engine_folder) EXPECT_EQ(file(settings_file), old);
        else EXPECT_FALSE(exists(settings_file));
        // The ended program takes no more events.
        ui::click(panel.controls.save);
        EXPECT_EQ(ui::window.boxes.size(), 1u);
    }
}
