// The window on the in-memory layer: its controls, colours and font, the order in
// which start-up attaches events and loads, the ways the program ends, and the
// error report's messages.
#include <cstring>

#include "error_report.h"
#include "panel_fixture.h"
#include "panel_layout.h"

namespace {

const char* kindname(uikind k) {
    switch (k) {
    case uikind::form: return "form";
    case uikind::groupbox: return "groupbox";
    case uikind::label: return "label";
    case uikind::editbox: return "editbox";
    case uikind::checkbox: return "checkbox";
    case uikind::button: return "button";
    case uikind::listbox: return "listbox";
    case uikind::raisedpanel: return "raisedpanel";
    }
    return "?";
}

}  // namespace

TEST_F(PanelTest, WindowHoldsEveryControlInCreationOrder) {
    start();
    const memctl& form = mem.ctls.at(0);
    EXPECT_EQ(form.text, "Quarel Control");
    EXPECT_EQ(form.place.left, panel_left);
    EXPECT_EQ(form.place.top, panel_top);
    EXPECT_EQ(form.place.width, panel_width);
    EXPECT_EQ(form.place.height, panel_height);
    EXPECT_EQ(mem.fontname, "Arial");
    EXPECT_EQ(mem.fontheight, -11);

    const size_t n = sizeof panel_layout / sizeof panel_layout[0];
    ASSERT_EQ(mem.ctls.size(), n + 1);
    for (size_t i = 0; i < n; ++i) {
        const expectedcontrol& e = panel_layout[i];
        const memctl& c = mem.ctls[i + 1];
        SCOPED_TRACE(std::to_string(i) + " " + e.text);
        EXPECT_STREQ(kindname(c.kind), e.kind);
        const memctl& parent = mem.ctls.at(static_cast<size_t>(c.parent));
        EXPECT_EQ(parent.kind == uikind::form ? std::string() : parent.text, e.parent);
        if (c.kind != uikind::listbox) {
            EXPECT_EQ(c.text, e.text);
        }
        EXPECT_EQ(c.place.left, e.left);
        EXPECT_EQ(c.place.top, e.top);
        EXPECT_EQ(c.place.width, e.width);
        EXPECT_EQ(c.place.height, e.height);
        bool windowcolour = c.kind == uikind::editbox || c.kind == uikind::listbox;
        EXPECT_EQ(c.color == uicolor::window, windowcolour);
    }
    // The panel's own handles name the right controls.
    EXPECT_EQ(pnl.ui.planetlist, 23);
    EXPECT_EQ(pnl.ui.inactivelist, 24);
    EXPECT_EQ(pnl.ui.activelist, 25);
    EXPECT_EQ(pnl.ui.toinactive, mem_find(uikind::button, "-->"));
    EXPECT_EQ(pnl.ui.toactive, mem_find(uikind::button, "<--"));
}

TEST_F(PanelTest, StartUpAttachesEventsThenLoadsThenRunsTheLoop) {
    sim.write(settings_file, "ugvspd = 0.3\r\ncfgdir = dravost\\\r\n");
    sim.write(definition_of("earth", "pad"), "");
    EXPECT_EQ(panel_main(), 0);
    const std::pair<uictl, const char*> order[] = {
        {pnl.ui.exitbutton, "click"}, {pnl.ui.editbox[0], "change"}, {pnl.ui.planetlist, "selchange"},
        {pnl.ui.editbox[1], "change"}, {pnl.ui.editbox[2], "change"}, {pnl.ui.editbox[3], "change"},
        {pnl.ui.editbox[4], "change"}, {pnl.ui.toinactive, "click"}, {pnl.ui.save, "click"},
        {pnl.ui.checklimit, "click"}, {pnl.ui.toactive, "click"}, {pnl.ui.tilting, "click"},
        {pnl.ui.spherelock, "click"},
    };
    ASSERT_EQ(mem.attached.size(), std::size(order));
    for (size_t i = 0; i < std::size(order); ++i) {
        EXPECT_EQ(mem.attached[i].ctl, order[i].first) << i;
        EXPECT_EQ(mem.attached[i].event, order[i].second) << i;
    }
    // Load ran with the events attached (the boxes' change events stored the
    // values) and listed the first planet; then the loop was entered.
    EXPECT_EQ(pnl.set.cfgdir, "dravost\\");
    EXPECT_NE(pnl.set.ugvspd, 0);
    EXPECT_EQ(items(pnl.ui.planetlist), std::vector<std::string>{"earth"});
    EXPECT_EQ(items(pnl.ui.inactivelist), std::vector<std::string>{"pad"});
    EXPECT_TRUE(mem.shown);
}

TEST_F(PanelTest, ExitAndCloseEndWithCodeZeroAndSaveNothing) {
    sim.write(settings_file, "ugvspd = 1\r\n");
    for (bool viaexit : {true, false}) {
        start();
        mem_type(pnl.ui.editbox[0], "5");
        if (viaexit) {
            mem_click(pnl.ui.exitbutton);
        } else {
            mem_close();
        }
        EXPECT_TRUE(mem.ended);
        EXPECT_EQ(mem.exitcode, 0);
        EXPECT_TRUE(mem.boxes.empty());
        EXPECT_EQ(file(settings_file), "ugvspd = 1\r\n");
    }
}

TEST(ErrorReport, NamesTheErrorNumbers) {
    const std::pair<int, const char*> cases[] = {
        {2, "File not found"},          {3, "Invalid filename"},          {4, "Too many open files"},
        {5, "File access denied"},      {100, "Read beyond end of file"}, {101, "Disk full"},
        {106, "Invalid numeric input"}, {32, "I/O error 32"},
    };
    for (const auto& c : cases) EXPECT_EQ(io_error_message(c.first), c.second);
}
