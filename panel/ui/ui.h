// The window layer the control panel is written against: one main form, the few
// control kinds it holds, their texts, colours and events, and the list-box
// operations. Two implementations: native Win32 controls (ui_win32.cpp) for the
// program and an in-memory one (ui_memory.cpp) for tests.
#pragma once
#include <string>

namespace qvcontrol::ui {

// A control, by its index in the layer's own table; 0 is the main form.
using control = int;
// Events call plain functions: the panel keeps its state at module level.
using event_handler = void (*)();

// A radio button is one of a choice: clicking it checks it and unchecks the other
// radio buttons of its parent. A report box is a read-only text of many lines
// with a scroll bar.
enum class control_kind {
    form, group_box, label, edit_box, check_box, button, list_box, raised_panel, radio_button, report_box
};

// Background colours: the window's own colour, or the system's window background
// (the one edit boxes and list boxes normally have).
enum class background { face, window };

// Left and top from the parent's top-left corner (the screen for the form), width
// and height; for the form the size is that of its client area.
struct rect {
    int left, top, width, height;
};

// The main form; its font (name and logical height) is passed on to every control.
control make_form(const std::string& caption, rect place, const std::string& font_name, int font_height);
// A control of any kind but the form, inside a parent, with its text at creation
// (list boxes and the raised panel take none).
control add_control(control_kind kind, control parent, const std::string& text, rect place);

std::string text(control c);
// Setting an edit box's text runs its change event, as typing does. A report box
// takes lines ended by "\n".
void set_text(control c, const std::string& text);
void set_background(control c, background color);
bool is_checked(control c);
// Sets a check box's state without running its click event.
void set_checked(control c, bool on);

// Edit box: its text changed. Check box and button: clicked (a check box has
// toggled when its event runs). List box: the user changed its selection.
void on_change(control c, event_handler e);
void on_click(control c, event_handler e);
void on_selection_change(control c, event_handler e);

// List boxes. An item added to an empty list becomes selected and current; the
// current item is the one with the focus mark, -1 when the list is empty.
void list_add(control c, const std::string& text);
void list_clear(control c);
int list_count(control c);
std::string list_item(control c, int index);
int list_current(control c);
// Makes an item current and the only one selected (no selection event runs).
void list_set_current(control c, int index);

// Shows the form and runs the message loop until it is closed; the exit code.
int run_message_loop(control form);
// A modal message box.
void error_box(const std::string& title, const std::string& message);
// Ends the process at once with an exit code. The in-memory layer records the
// code and drops every later event instead, so the caller returns right after it.
void exit_program(int code);

}  // namespace qvcontrol::ui
