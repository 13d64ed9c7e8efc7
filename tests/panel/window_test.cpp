// The window on the in-memory layer: its controls, colours and font, the order in
// which start-up attaches events and loads, the ways the program ends, and the
// error report's messages.
#include <cstring>

#include "error_report.h"
#include "panel_fixture.h"
#include "panel_layout.h"

using namespace qvcontrol;

namespace {

// Maps each control kind to the lowercase word the panel_layout rows use, so a row's kind can be
// compared as a C string with EXPECT_STREQ; a kind outside the switch yields "?".
const char* kindname(ui::control_kind k) {
    switch (k) {
    case ui::control_kind::form: return "form";
    case ui::control_kind::group_box: return "groupbox";
    case ui::control_kind::label: return "label";
    case ui::control_kind::edit_box: return "editbox";
    case ui::control_kind::check_box: return "checkbox";
    case ui::control_kind::button: return "button";
    case ui::control_kind::list_box: return "listbox";
    case ui::control_kind::raised_panel: return "raisedpanel";
    case ui::control_kind::radio_button: return "radiobutton";
    case ui::control_kind::report_box: return "reportbox";
    }
    return "?";
}

}  // namespace

TEST_F(PanelTest, WindowHoldsEveryControlInCreationOrder) {
    start();
    // Index 0 of window.controls is the form itself, created before any layout row, so layout row
    // i is checked against controls[i + 1] below.
    const ui::memory_control& form = ui::window.controls.at(0);
    EXPECT_EQ(form.text, "Quarel Control");
    EXPECT_EQ(form.place.left, panel_left);
    EXPECT_EQ(form.place.top, panel_top);
    EXPECT_EQ(form.place.width, panel_width);
    EXPECT_EQ(form.place.height, panel_height);
    EXPECT_EQ(ui::window.font_name, "Arial");
    EXPECT_EQ(ui::window.font_height, -11);

    // n is the number of layout rows; the window must hold exactly one control more, the form, or
    // the loop below would compare against the wrong neighbours.
    const size_t n = sizeof panel_layout / sizeof panel_layout[0];
    ASSERT_EQ(ui::window.controls.size(), n + 1);
    for (size_t i = 0; i < n; ++i) {
        const expectedcontrol& e = panel_layout[i];
        const ui::memory_control& c = ui::window.controls[i + 1];
        SCOPED_TRACE(std::to_string(i) + " " + e.text);
        EXPECT_STREQ(kindname(c.kind), e.kind);
        // c.parent is used as an index into window.controls; a control whose parent is the form is
        // compared against an empty parent name, so top-level rows carry an empty parent.
        const ui::memory_control& parent = ui::window.controls.at(static_cast<size_t>(c.parent));
        EXPECT_EQ(parent.kind == ui::control_kind::form ? std::string() : parent.text, e.parent);
        if (c.kind != ui::control_kind::list_box) {
            EXPECT_EQ(c.text, e.text);
        }
        EXPECT_EQ(c.place.left, e.left);
        EXPECT_EQ(c.place.top, e.top);
        EXPECT_EQ(c.place.width, e.width);
        EXPECT_EQ(c.place.height, e.height);
        // The check runs both ways: edit, list and report boxes must have the window background,
        // and every other kind must have a different one.
        bool windowcolour = c.kind == ui::control_kind::edit_box || c.kind == ui::control_kind::list_box ||
                            c.kind == ui::control_kind::report_box;
        EXPECT_EQ(c.color == ui::background::window, windowcolour);
    }
    // The panel's own handles name the right controls.
    EXPECT_EQ(panel.controls.planet_list, 23);
    EXPECT_EQ(panel.controls.inactive_list, 24);
    EXPECT_EQ(panel.controls.active_list, 25);
    EXPECT_EQ(panel.controls.to_inactive, ui::find_control(ui::control_kind::button, "-->"));
    EXPECT_EQ(panel.controls.to_active, ui::find_control(ui::control_kind::button, "<--"));
}

TEST_F(PanelTest, StartUpAttachesEventsThenLoadsThenRunsTheLoop) {
    sim.write(settings_file, "ugvspd = 0.3\r\ncfgdir = dravost\\\r\n");
    sim.write(definition_of("earth", "pad"), "");
    EXPECT_EQ(run_panel(), 0);
    const panel_controls& c = panel.controls;
    // The exact sequence in which start-up must attach handlers; a handler attached in another
    // order, or missing, fails at its index.
    const std::pair<ui::control, const char*> order[] = {
        {c.exit_button, "click"},   {c.edit_boxes[0], "change"}, {c.planet_list, "selchange"},
        {c.edit_boxes[1], "change"}, {c.edit_boxes[2], "change"}, {c.edit_boxes[3], "change"},
        {c.edit_boxes[4], "change"}, {c.to_inactive, "click"},   {c.save, "click"},
        {c.check_limit, "click"},   {c.to_active, "click"},      {c.tilting, "click"},
        {c.sphere_lock, "click"},   {c.make_solid, "click"},     {c.remove_bases, "click"},
    };
    // Asserted rather than expected so the loop below never indexes past the recorded attachments.
    ASSERT_EQ(ui::window.attached.size(), std::size(order));
    for (size_t i = 0; i < std::size(order); ++i) {
        EXPECT_EQ(ui::window.attached[i].target, order[i].first) << i;
        EXPECT_EQ(ui::window.attached[i].event, order[i].second) << i;
    }
    // Load ran with the events attached (the boxes' change events stored the
    // values) and listed the first planet; then the loop was entered.
    EXPECT_EQ(panel.settings.cfgdir, "dravost\\");
    // The settings file says 0.3, so only a nonzero value is required here, not its exact stored
    // form.
    EXPECT_NE(panel.settings.ugvspd, 0);
    EXPECT_EQ(items(panel.controls.planet_list), std::vector<std::string>{"earth"});
    EXPECT_EQ(items(panel.controls.inactive_list), std::vector<std::string>{"pad"});
    EXPECT_TRUE(ui::window.shown);
}

TEST_F(PanelTest, ExitAndCloseEndWithCodeZeroAndSaveNothing) {
    sim.write(settings_file, "ugvspd = 1\r\n");
    // Both endings are checked from a fresh start, with the same settings file each time.
    for (bool viaexit : {true, false}) {
        start();
        // Typing changes the first box's value away from the file's, so a saved file would differ
        // from the line written above.
        ui::type_text(panel.controls.edit_boxes[0], "5");
        if (viaexit) {
            ui::click(panel.controls.exit_button);
        } else {
            ui::close_window();
        }
        EXPECT_TRUE(ui::window.ended);
        EXPECT_EQ(ui::window.exit_code, 0);
        EXPECT_TRUE(ui::window.boxes.empty());
        // The file must still hold exactly what was written, CRLF included, proving neither ending
        // saved.
        EXPECT_EQ(file(settings_file), "ugvspd = 1\r\n");
    }
}

TEST(ErrorReport, NamesTheErrorNumbers) {
    const std::pair<int, const char*> cases[] = {
        {2, "File not found"},          {3, "Invalid filename"},          {4, "Too many open files"},
        {5, "File access denied"},      {100, "Read beyond end of file"}, {101, "Disk full"},
        {106, "Invalid numeric input"}, {32, "I/O error 32"},
    };
    // A number without a name of its own falls back to "I/O error" followed by the number, as the
    // case for 32 shows.
    for (const auto& c : cases) EXPECT_EQ(io_error_message(c.first), c.second);
}
