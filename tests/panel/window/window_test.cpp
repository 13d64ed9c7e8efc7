// The real control panel under Wine: qvcontrol.exe started from a folder beside a
// scratch "dravost" folder and driven through its window as a user would; the
// files it writes and its exit code are checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "expected_settings.h"
#include "panel_driver.h"
#include "panel_layout.h"
#include "simfolder.h"

namespace fs = std::filesystem;

namespace {

using names = std::vector<std::string>;

// Window class and button type of each kind of control.
bool is_kind(const seencontrol& c, const std::string& kind) {
    LONG type = c.style & BS_TYPEMASK;
    if (kind == "groupbox") return c.cls == "Button" && type == BS_GROUPBOX;
    if (kind == "checkbox") return c.cls == "Button" && type == BS_AUTOCHECKBOX;
    if (kind == "radiobutton") return c.cls == "Button" && type == BS_AUTORADIOBUTTON;
    if (kind == "button") return c.cls == "Button" && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
    if (kind == "label") return c.cls == "Static";
    if (kind == "editbox") return c.cls == "Edit" && (c.style & ES_MULTILINE) == 0;
    if (kind == "reportbox") return c.cls == "Edit" && (c.style & ES_MULTILINE) && (c.style & ES_READONLY);
    if (kind == "listbox") return c.cls == "ListBox";
    return kind == "raisedpanel" && c.cls == "QuarelRaisedPanel";
}

names sorted(names v) {
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace

class RealWindow : public ::testing::Test {
protected:
    simfolder sim;
    runningpanel panel;
    fs::path workdir = sim.root / "qvcontrol";

    RealWindow() {
        fs::create_directories(workdir);
        fs::copy_file(QV_PANEL_EXE, workdir / "qvcontrol.exe");
    }
    ~RealWindow() override { close_handles(panel); }

    void start() {
        ASSERT_TRUE(start_panel((workdir / "qvcontrol.exe").string(), workdir.string(), panel));
    }
    HWND edit(int i) {
        const int tops[] = {20, 45, 67, 90, 113};
        return find_at(panel.form, "Edit", 172, tops[i]);
    }
    HWND button(const char* text) { return find_control(panel.form, "Button", text); }
    HWND planets() { return find_at(panel.form, "ListBox", 370, 26); }
    HWND inactive() { return find_at(panel.form, "ListBox", 190, 25); }
    HWND active() { return find_at(panel.form, "ListBox", 4, 26); }
    HWND report() { return find_at(panel.form, "Edit", 8, 62); }
    std::string file(const std::string& rel) const { return slurp(sim.root / rel); }

    // The names of a folder's ".cfg" entries in the order the file system lists them.
    names cfgnames(const std::string& rel) const {
        names out;
        for (const auto& e : fs::directory_iterator(sim.root / rel)) {
            std::string n = e.path().filename().string();
            if (n.size() > 4 && n.compare(n.size() - 4, 4, ".cfg") == 0) out.push_back(n.substr(0, n.size() - 4));
        }
        return out;
    }
    int planet_index(const std::string& name) {
        names p = list_items(planets());
        auto it = std::find(p.begin(), p.end(), name);
        return it == p.end() ? -1 : static_cast<int>(it - p.begin());
    }
};

// Started without a settings file: the window and every control at its place, the
// creation texts, zeros on Save, and "Exit" with code 0.
TEST_F(RealWindow, ShowsTheWindowAndSavesZerosWithoutSettingsFile) {
    fs::create_directories(sim.root / "dravost");
    start();
    RECT outer, client;
    GetWindowRect(panel.form, &outer);
    GetClientRect(panel.form, &client);
    EXPECT_EQ(outer.left, panel_left);
    EXPECT_EQ(outer.top, panel_top);
    EXPECT_EQ(client.right, panel_width);
    EXPECT_EQ(client.bottom, panel_height);

    std::vector<seencontrol> seen = controls_of(panel.form);
    EXPECT_EQ(seen.size(), std::size(panel_layout));
    for (const expectedcontrol& e : panel_layout) {
        SCOPED_TRACE(std::string(e.kind) + " " + e.text + " at " + std::to_string(e.left) + "," + std::to_string(e.top));
        int matches = 0;
        for (const seencontrol& c : seen) {
            std::string parent = c.parent == panel.form ? "" : text_of(c.parent);
            if (!is_kind(c, e.kind) || parent != e.parent || c.place.left != e.left || c.place.top != e.top) continue;
            ++matches;
            EXPECT_EQ(c.place.right - c.place.left, e.width);
            EXPECT_EQ(c.place.bottom - c.place.top, e.height);
            EXPECT_EQ(c.text, e.text);
            if (c.cls == "ListBox") {
                EXPECT_EQ(c.style & LBS_SORT, 0);
                EXPECT_NE(c.style & LBS_EXTENDEDSEL, 0);
                EXPECT_NE(c.style & LBS_NOINTEGRALHEIGHT, 0);
            }
            if (std::string(e.kind) == "reportbox") {
                EXPECT_NE(c.style & WS_VSCROLL, 0);
            }
            if (std::string(e.kind) == "groupbox") {
                EXPECT_EQ(c.style & WS_TABSTOP, 0);
            }
        }
        EXPECT_EQ(matches, 1);
    }

    for (int i = 0; i < 5; ++i) EXPECT_EQ(text_of(edit(i)), "EditBox" + std::to_string(i + 1));
    for (const char* box : {"Sphere Lock", "Tilting", "Check Limit"}) EXPECT_FALSE(is_checked(button(box))) << box;
    // cfgdir is empty: the planets are the folders beside the panel's own.
    EXPECT_EQ(sorted(list_items(planets())), (names{"dravost", "qvcontrol"}));

    click(button("Save"));
    EXPECT_EQ(file("dravost/quarvel.cfg"), expected_settings_file("0", "", "0", "0", "0", "0", "0", "0"));
    click_async(button("Exit"));
    EXPECT_EQ(wait_exit(panel, 10000), 0u);
}

// Settings loaded, edited and saved; a planet chosen; names moved both ways; the
// window closed by its title bar with code 0.
TEST_F(RealWindow, EditsSettingsAndMovesSurfacesLikeAUser) {
    sim.write("dravost/quarvel.cfg",
              "ugvspd = 0.3\r\npleps = 1000\r\ncfgdir = dravost\\\r\nacceps = 0.01\r\naltlimit = 50000\r\n"
              "spherelock = 1\r\ncheckLimit = 1\r\nimplement = 1\r\n");
    for (const char* f : {"pad1.cfg", "hill.cfg", "crater.cfg"}) sim.write(std::string("dravost/earth/") + f, "");
    sim.write("dravost/earth/manifest.qvres", "Pad1\r\n");
    sim.write("dravost/moon/rock.cfg", "");
    start();
    EXPECT_EQ(text_of(edit(0)), "0.3000");
    EXPECT_EQ(text_of(edit(1)), "1");
    EXPECT_EQ(text_of(edit(2)), "50000");
    EXPECT_EQ(text_of(edit(3)), "0.0100");
    EXPECT_EQ(text_of(edit(4)), "dravost\\");
    EXPECT_TRUE(is_checked(button("Sphere Lock")));
    EXPECT_FALSE(is_checked(button("Check Limit")));  // its key was misspelt

    // Saved without edits: the values come back as they were shown.
    click(button("Save"));
    EXPECT_EQ(file("dravost/quarvel.cfg"),
              expected_settings_file("0.3000", "dravost\\", "0.0100", "50000", "1", "0", "1", "0"));
    set_text(edit(0), "0.75");
    set_text(edit(3), "0.001");
    click(button("Tilting"));
    click(button("Sphere Lock"));
    click(button("Save"));
    EXPECT_EQ(file("dravost/quarvel.cfg"),
              expected_settings_file("0.7500", "dravost\\", "0.0010", "50000", "0", "0", "1", "1"));

    // Earth: Pad1 in the manifest names pad1.cfg.
    ASSERT_EQ(sorted(list_items(planets())), (names{"earth", "moon"}));
    choose(planets(), {planet_index("earth")});
    names others;
    for (const std::string& n : cfgnames("dravost/earth"))
        if (n != "pad1") others.push_back(n);
    EXPECT_EQ(list_items(active()), names{"pad1"});
    ASSERT_EQ(list_items(inactive()), others);
    click(button("<--"));  // the inactive list's current item: its first
    EXPECT_EQ(list_items(active()), (names{"pad1", others[0]}));
    EXPECT_EQ(list_items(inactive()), names{others[1]});
    EXPECT_EQ(file("dravost/earth/manifest.qvres"), "pad1\r\n" + others[0] + "\r\n");
    click(button("-->"));  // the active list's current item: pad1
    EXPECT_EQ(list_items(active()), names{others[0]});
    EXPECT_EQ(list_items(inactive()), (names{others[1], "pad1"}));
    EXPECT_EQ(file("dravost/earth/manifest.qvres"), others[0] + "\r\n");

    // Another planet: its lists, and no manifest written.
    choose(planets(), {planet_index("moon")});
    EXPECT_EQ(list_items(inactive()), names{"rock"});
    EXPECT_TRUE(list_items(active()).empty());
    EXPECT_FALSE(fs::exists(sim.root / "dravost/moon/manifest.qvres"));

    close_window(panel.form);
    EXPECT_EQ(wait_exit(panel, 10000), 0u);
}

// More names than a list box shows get its scroll bar; with several names
// selected, a click moves only the one with the focus mark.
TEST_F(RealWindow, ScrollsLongListsAndMovesOnlyTheFocusedName) {
    sim.write("dravost/quarvel.cfg", "cfgdir = dravost\\\r\n");
    for (int i = 0; i < 40; ++i) sim.write("dravost/vesta/rock" + std::to_string(i) + ".cfg", "");
    start();
    names before = list_items(inactive());
    ASSERT_EQ(before.size(), 40u);
    EXPECT_NE(GetWindowLongA(inactive(), GWL_STYLE) & WS_VSCROLL, 0);
    EXPECT_EQ(GetWindowLongA(active(), GWL_STYLE) & WS_VSCROLL, 0);  // shown only when needed
    choose(inactive(), {0, 3, 2});
    click(button("<--"));
    const std::string moved = before[2];
    EXPECT_EQ(list_items(active()), names{moved});
    before.erase(before.begin() + 2);
    EXPECT_EQ(list_items(inactive()), before);
    EXPECT_EQ(file("dravost/vesta/manifest.qvres"), moved + "\r\n");
    close_window(panel.form);
    EXPECT_EQ(wait_exit(panel, 10000), 0u);
}

// The simulator's bases made solid for every planet, then taken out for the planet
// shown: qvbase's report in the report box, the planet and surface lists read again.
TEST_F(RealWindow, MakesTheSimulatorsBasesSolidAndRemovesThemAgain) {
    sim.copyfixture("qvbase");
    sim.write("dravost/quarvel.cfg", "cfgdir = dravost\\\r\n");
    sim.write("dravost/moon/manifest.qvres", "pad\r\n");
    sim.write("dravost/moon/pad.cfg", "");
    start();
    EXPECT_EQ(list_items(planets()), names{"moon"});
    EXPECT_TRUE(is_checked(button("All planets")));
    EXPECT_FALSE(is_checked(button("The planet shown")));

    click(button("Make bases solid"));
    std::string said = text_of(report());
    EXPECT_EQ(said.rfind("qvbase --root ..\r\n", 0), 0u) << said;
    EXPECT_NE(said.find("Earth, radius 6371010 m: 2 bases in Config\\Earth\\Base\r\n"), std::string::npos) << said;
    EXPECT_NE(said.find("Total: 2 planets, 3 bases: 21 objects converted"), std::string::npos) << said;
    EXPECT_EQ(said.substr(said.size() - 7), "Done.\r\n");
    EXPECT_TRUE(fs::exists(sim.root / "dravost/Earth/qvbase_field_station.cfg"));
    ASSERT_EQ(sorted(list_items(planets())), (names{"earth", "moon"}));
    EXPECT_EQ(list_items(active()), (names{"pad", "qvbase_crater_camp"}));  // the Moon stays shown

    // The planet shown only: Earth.
    choose(planets(), {planet_index("earth")});
    EXPECT_EQ(list_items(active()), (names{"qvbase_dateline_pad", "qvbase_field_station"}));
    click(button("The planet shown"));
    EXPECT_FALSE(is_checked(button("All planets")));
    click(button("Remove base surfaces"));
    said = text_of(report());
    EXPECT_EQ(said.rfind("qvbase --root .. --remove earth\r\nearth:\r\n", 0), 0u) << said;
    EXPECT_EQ(said.substr(said.size() - 7), "Done.\r\n");
    EXPECT_FALSE(fs::exists(sim.root / "dravost/Earth"));  // nothing else was in it
    EXPECT_EQ(list_items(planets()), names{"moon"});
    EXPECT_EQ(list_items(active()), (names{"pad", "qvbase_crater_camp"}));
    EXPECT_TRUE(fs::exists(sim.root / "dravost/moon/qvbase_crater_camp.cfg"));

    close_window(panel.form);
    EXPECT_EQ(wait_exit(panel, 10000), 0u);
}

// A Save that cannot write shows the error box; after OK the program ends with
// code 1 and the old settings file is unchanged.
TEST_F(RealWindow, FailedSaveShowsTheErrorBoxAndEndsWithCodeOne) {
    const std::string old = "ugvspd = 2\r\ncfgdir = dravost\\\r\n";
    sim.write("dravost/quarvel.cfg", old);
    fs::create_directories(sim.root / "dravost/quarvel.cfg.tmp");  // the new file cannot be made
    start();
    set_text(edit(0), "7");
    click_async(button("Save"));
    HWND box = wait_window(panel.pi.dwProcessId, "Application Error", 10000);
    ASSERT_NE(box, nullptr);
    names texts;
    for (const seencontrol& c : controls_of(box)) texts.push_back(c.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "File access denied"), texts.end());
    click_async(find_control(box, "Button", "OK"));
    EXPECT_EQ(wait_exit(panel, 10000), 1u);
    EXPECT_EQ(file("dravost/quarvel.cfg"), old);
}
