// Drives the real control panel from a second Windows program: starts qvcontrol.exe
// in a working folder, finds its window and controls, sets texts, clicks, chooses
// list items, reads texts and lists, answers the error box and collects the exit
// code. Texts cross the process boundary as UTF-16 (SendMessageW).
#pragma once
#include <windows.h>

#include <string>
#include <vector>

// One control of the panel's window as another process sees it.
struct seencontrol {
    HWND hwnd;
    std::string cls;     // window class, e.g. "Button", "Edit", "ListBox"
    std::string text;
    HWND parent;
    RECT place;          // in the parent's client area
    LONG style;
};

struct runningpanel {
    PROCESS_INFORMATION pi{};
    HWND form = nullptr;
};

// Starts the program in a working folder and waits until its window is shown and
// its message loop runs (false on a timeout).
bool start_panel(const std::string& exe, const std::string& workdir, runningpanel& p);
// Every control of the window, in the order EnumChildWindows walks them.
std::vector<seencontrol> controls_of(HWND form);
// The control of a class with a text, or at a place in its parent.
HWND find_control(HWND form, const char* cls, const std::string& text);
HWND find_at(HWND form, const char* cls, int left, int top);

std::string text_of(HWND h);
std::vector<std::string> list_items(HWND list);
bool is_checked(HWND h);
// The same as typing: WM_SETTEXT, which makes the edit box report a change.
void set_text(HWND edit, const std::string& text);
void click(HWND h);
// A click whose event may not return at once (it ends the program or opens a
// modal box): posted, not sent.
void click_async(HWND h);
// The title bar's close button.
void close_window(HWND form);
// Selects items (the last one given gets the focus mark) and reports a selection
// change to the list box's parent, as a mouse click would.
void choose(HWND list, const std::vector<int>& indices);
// A visible top-level window of the process with this caption (waits up to ms).
HWND wait_window(DWORD pid, const char* caption, DWORD ms);
// Waits for the process to end; its exit code, or STILL_ACTIVE on a timeout.
DWORD wait_exit(runningpanel& p, DWORD ms);
void close_handles(runningpanel& p);
