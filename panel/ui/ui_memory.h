// The in-memory window layer for tests: every control is a record that a test can
// read, and a test drives the panel as a user would (typing, clicking, choosing a
// list item, closing the window).
#pragma once
#include <string>
#include <vector>

#include "ui.h"

namespace qvcontrol::ui {

struct memory_control {
    control_kind kind = control_kind::form;
    control parent = -1;
    std::string text;
    rect place{0, 0, 0, 0};
    background color = background::face;
    bool checked = false;
    std::vector<std::string> items;
    int current = -1;
    event_handler on_change = nullptr, on_click = nullptr, on_selection_change = nullptr;
};

// One attached event, in the order of attaching: the control and "change",
// "click" or "selchange".
struct attached_event {
    control target;
    std::string event;
};

struct memory_window {
    std::vector<memory_control> controls;  // in creation order; 0 is the form
    std::string font_name;
    int font_height = 0;
    std::vector<attached_event> attached;
    std::vector<std::string> boxes;  // message boxes shown, as "title: message"
    bool shown = false;              // the message loop was entered
    bool ended = false;              // the process has ended
    int exit_code = -1;
};

// The one in-memory window of the test process.
extern memory_window window;

// Forgets every control and event: a new process.
void reset_window();
// The first control of a kind with a text, -1 when there is none.
control find_control(control_kind kind, const std::string& text);
// The user types a new text into an edit box (its change event runs).
void type_text(control c, const std::string& text);
// The user clicks a button, check box or radio button (a check box toggles first,
// a radio button is checked and the others of its parent unchecked).
void click(control c);
// The user makes an item of a list box current and the only one selected.
void choose_item(control c, int index);
// The user closes the window with the title bar's close button.
void close_window();

}  // namespace qvcontrol::ui
