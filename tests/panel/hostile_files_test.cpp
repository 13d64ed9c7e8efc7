// Hostile settings files and manifests for the control panel: a table of file
// contents, each with what the panel must show (a settings file that exists puts a
// value in every box, 0 or empty where it has none). None may end the panel, and a
// Save after loading writes a file that loads and saves again byte for byte.
#include <algorithm>
#include <string>

#include "file_system.h"
#include "panel_fixture.h"
#include "panel_folder.h"

using namespace qvcontrol;

namespace {

using names = std::vector<std::string>;

template <size_t N> std::string text(const char (&s)[N]) { return std::string(s, N - 1); }

struct settingscase {
    const char* what;
    std::string file;
    names boxes;  // the five edit boxes as shown
};

TEST_F(PanelTest, HostileSettingsFilesShowWhatTheyHold) {
    const std::string ten_mb(10u << 20, '7');
    const settingscase cases[] = {
        {"numbers beyond any double show as 0", "ugvspd = 1e99999\r\naltlimit = -1e99999\r\nacceps = 0e99999\r\n",
         {"0", "0", "0", "0", ""}},
        {"-0, nan and inf", "ugvspd = -0\r\nimplement = nan\r\naltlimit = inf\r\nacceps = -0.00001\r\n", {"0", "0", "0", "0", ""}},
        {"400 digits", "altlimit = " + std::string(400, '9') + "\r\nacceps = 0." + std::string(399, '0') + "1\r\n",
         {"0", "0", "0", "0", ""}},
        {"a whole number of 301 digits is written out", "altlimit = 1e300\r\n",
         {"0", "0",
          "1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864043704443"
          "832883878176942523235360430575644792184786706982848387200926575803737830233794788090059368953234970799945081"
          "119038967640880074652742780142494579258788820056842838115669472196386865459400540160",
          "0", ""}},
        {"a value of 10 MB", "cfgdir = " + ten_mb + "\r\nugvspd = 2\r\n", {"2", "0", "0", "0", ten_mb}},
        {"zero bytes and byte 26", text("ugvspd = 3\0junk\r\ncfgdir = a\0b\\\r\nacceps = 1\x1a\r\naltlimit = 9\r\n"),
         {"3", "0", "0", "1", text("a\0b\\")}},
        {"a brace comment that never closes", "{ open\r\nugvspd = 4\r\n", {"0", "0", "0", "0", ""}},
    };
    for (const settingscase& c : cases) {
        SCOPED_TRACE(c.what);
        sim.write(settings_file, c.file);
        start();
        names shown;
        for (int i = 0; i < 4; ++i) shown.push_back(ui::text(panel.controls.edit_boxes[i]));
        EXPECT_EQ(shown, names(c.boxes.begin(), c.boxes.begin() + 4));
        // Compared apart, so that a 10 MB text is not printed.
        EXPECT_TRUE(ui::text(panel.controls.edit_boxes[4]) == c.boxes[4])
            << ui::text(panel.controls.edit_boxes[4]).size() << " bytes";
        EXPECT_TRUE(ui::window.boxes.empty());
        // Saved and loaded again, the boxes hold the same texts.
        ui::click(panel.controls.save);
        ASSERT_FALSE(ui::window.ended);
        const std::string saved = file(settings_file);
        start();
        ui::click(panel.controls.save);
        EXPECT_EQ(file(settings_file), saved);
    }
}

struct manifestcase {
    const char* what;
    std::string manifest;
    names active;
};

TEST_F(PanelTest, HostileManifestsListOnlyTheSurfacesThatExist) {
    std::string many;
    for (int i = 0; i < 100000; ++i) many += "s" + std::to_string(i) + "\r\n";
    const manifestcase cases[] = {
        {"100000 names, two of them surfaces", many, {"s7", "s99999"}},
        {"a name cut by a zero byte, and byte 26", text("s7\0\r\ns99999\r\n\x1ahill\r\n"), {"s99999"}},
        {"a line of 10 MB", std::string(10u << 20, 's') + "\r\nhill\r\n", {"hill"}},
    };
    for (const manifestcase& c : cases) {
        SCOPED_TRACE(c.what);
        sim.write(settings_file, "cfgdir = dravost\\\r\n");
        for (const char* f : {"s7", "s99999", "hill"}) sim.write(definition_of("earth", f), "");
        sim.write(manifest_of("earth"), c.manifest);
        start();
        names active = panel.active;
        std::sort(active.begin(), active.end());
        EXPECT_EQ(active, c.active);
        EXPECT_TRUE(ui::window.boxes.empty());
    }
}

}  // namespace

// Search masks as the panel builds them from cfgdir, matched as Windows matches them:
// letter case ignored, '?' one character, '*' any run, a closing ".*" also no
// extension. A mask of many stars is matched in time that grows with the lengths (a
// cfgdir of stars once made listing the surface root take forever).
TEST_F(PanelTest, SearchMasksMatchAsWindowsDoes) {
    for (const char* f : {"pad.cfg", "Hill.CFG", "notes"}) sim.write(std::string(DRAVOST_FOLDER "\\") + f, "");
    const std::string stars(60, '*');
    struct maskcase {
        std::string mask;
        names expected;
    };
    const maskcase cases[] = {
        {"*.cfg", {"Hill.CFG", "pad.cfg"}},
        {"p?d.*", {"pad.cfg"}},
        {"*.*", {"Hill.CFG", "notes", "pad.cfg"}},
        {stars + "d" + stars + ".cfg", {"pad.cfg"}},
        {stars + "x" + stars, {}},
    };
    for (const maskcase& c : cases) {
        names found;
        for (const folder_entry& e : list_folder(MAIN_FOLDER_FROM_PANEL DRAVOST_FOLDER "\\" + c.mask))
            if (e.name != "." && e.name != "..") found.push_back(e.name);
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.expected) << c.mask.size() << "-character mask";
    }
}
