// The window layer the control panel is written against: one main form, the few
// control kinds it holds, their texts, colours and events, and the list-box
// operations. Two implementations: native Win32 controls (ui_win32.cpp) for the
// program and an in-memory one (ui_memory.cpp) for tests.
#pragma once
#include <string>

// A control, by its index in the layer's own table; 0 is the main form.
using uictl = int;
// Events call plain functions: the panel keeps its state at module level.
using uievent = void (*)();

enum class uikind { form, groupbox, label, editbox, checkbox, button, listbox, raisedpanel };

// Background colours: the window's own colour, or the system's window background
// (the one edit boxes and list boxes normally have).
enum class uicolor { face, window };

// Left and top from the parent's top-left corner (the screen for the form), width
// and height; for the form the size is that of its client area.
struct uirect {
    int left, top, width, height;
};

// The main form; its font (name and logical height) is passed on to every control.
uictl ui_form(const std::string& caption, uirect place, const std::string& fontname, int fontheight);
// A control of any kind but the form, inside a parent, with its text at creation
// (list boxes and the raised panel take none).
uictl ui_add(uikind kind, uictl parent, const std::string& text, uirect place);

std::string ui_text(uictl c);
// Setting an edit box's text runs its change event, as typing does.
void ui_settext(uictl c, const std::string& text);
void ui_setcolor(uictl c, uicolor color);
bool ui_checked(uictl c);
// Sets a check box's state without running its click event.
void ui_setchecked(uictl c, bool on);

// Edit box: its text changed. Check box and button: clicked (a check box has
// toggled when its event runs). List box: the user changed its selection.
void ui_onchange(uictl c, uievent e);
void ui_onclick(uictl c, uievent e);
void ui_onselchange(uictl c, uievent e);

// List boxes. An item added to an empty list becomes selected and current; the
// current item is the one with the focus mark, -1 when the list is empty.
void ui_listadd(uictl c, const std::string& text);
void ui_listclear(uictl c);
int ui_listcount(uictl c);
std::string ui_listitem(uictl c, int index);
int ui_listcurrent(uictl c);

// Shows the form and runs the message loop until it is closed; the exit code.
int ui_run(uictl form);
// A modal message box.
void ui_errorbox(const std::string& title, const std::string& message);
// Ends the process at once with an exit code. The in-memory layer records the
// code and drops every later event instead, so the caller returns right after it.
void ui_exit(int code);
