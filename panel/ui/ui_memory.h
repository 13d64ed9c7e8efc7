// The in-memory window layer for tests: every control is a record that a test can
// read, and a test drives the panel as a user would (typing, clicking, choosing a
// list item, closing the window).
#pragma once
#include <string>
#include <vector>

#include "ui.h"

struct memctl {
    uikind kind = uikind::form;
    uictl parent = -1;
    std::string text;
    uirect place{0, 0, 0, 0};
    uicolor color = uicolor::face;
    bool checked = false;
    std::vector<std::string> items;
    int current = -1;
    uievent onchange = nullptr, onclick = nullptr, onselchange = nullptr;
};

// One attached event, in the order of attaching: the control and "change",
// "click" or "selchange".
struct memattach {
    uictl ctl;
    std::string event;
};

struct memwindow {
    std::vector<memctl> ctls;  // in creation order; 0 is the form
    std::string fontname;
    int fontheight = 0;
    std::vector<memattach> attached;
    std::vector<std::string> boxes;  // message boxes shown, as "title: message"
    bool shown = false;              // the message loop was entered
    bool ended = false;              // the process has ended
    int exitcode = -1;
};

extern memwindow mem;

// Forgets every control and event: a new process.
void mem_reset();
// The first control of a kind with a text, -1 when there is none.
uictl mem_find(uikind kind, const std::string& text);
// The user types a new text into an edit box (its change event runs).
void mem_type(uictl c, const std::string& text);
// The user clicks a button or check box (a check box toggles first).
void mem_click(uictl c);
// The user makes an item of a list box current and the only one selected.
void mem_choose(uictl c, int index);
// The user closes the window with the title bar's close button.
void mem_close();
