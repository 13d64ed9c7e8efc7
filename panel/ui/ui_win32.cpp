// The window layer on native Win32 controls (see ui.h): BUTTON, STATIC, EDIT and
// LISTBOX windows, and a small window class for the panel with a raised edge.
// Controls tell their parent about changes; the form and the group boxes (whose
// system procedure is wrapped for this) hand those notifications to the events.
#include <windows.h>

#include <vector>

#include "ui.h"

namespace qvcontrol::ui {

namespace {

// Builds the panel's form and child controls as Win32 windows, and keeps each in a table whose
// index is the control number handed back to callers, with 0 as the form. make_form must run
// first: it registers the two window classes, creates the one shared font and clears the table;
// add_control then appends children under a parent looked up by number. A child reports to its
// parent window, the form or a subclassed group box, whose procedure finds the child by handle and
// runs the event stored for its kind. Colours are answered in those same parent procedures from
// each entry's background setting. run_message_loop shows the form and pumps messages until the
// form is destroyed.
struct native_control {
    HWND hwnd;
    control_kind kind;
    background color;
    event_handler on_change, on_click, on_selection_change;
};

// Entries are only appended, so a control number stays valid until the next make_form clears the
// table.
std::vector<native_control> controls;  // 0 is the form
HFONT font = nullptr;
// The BUTTON class's own procedure, returned when a group box is subclassed; groupbox_proc hands
// every message it does not handle to it.
WNDPROC system_groupbox_proc = nullptr;
// Child window ids are first_id plus the control's number, e.g. the control numbered 3 gets id
// 103.
const int first_id = 100;
const char form_class[] = "QuarelControlForm";
const char panel_class[] = "QuarelRaisedPanel";

// Negative or past-the-end numbers, such as the -1 of a failed add_control, give nullptr, and
// every public function then does nothing or returns an empty value.
native_control* lookup(control c) {
    if (c < 0 || static_cast<size_t>(c) >= controls.size()) return nullptr;
    return &controls[static_cast<size_t>(c)];
}

// A linear search by handle, used to map the window named in a message back to its entry.
native_control* lookup(HWND h) {
    for (native_control& c : controls)
        if (c.hwnd == h) return &c;
    return nullptr;
}

void run_event(event_handler e) {
    if (e) e();
}

// A control's notification: edit boxes report changes, buttons and check boxes
// clicks, list boxes selection changes.
bool notify(WPARAM wp, LPARAM lp) {
    // A WM_COMMAND's lParam is the sending control's handle; a sender not in the table gives
    // false, so the caller passes the message on to default handling.
    native_control* c = lookup(reinterpret_cast<HWND>(lp));
    if (!c) return false;
    WORD code = HIWORD(wp);
    switch (c->kind) {
    case control_kind::edit_box:
        if (code == EN_CHANGE) run_event(c->on_change);
        break;
    case control_kind::button:
    case control_kind::check_box:
    case control_kind::radio_button:
        if (code == BN_CLICKED) run_event(c->on_click);
        break;
    case control_kind::list_box:
        if (code == LBN_SELCHANGE) run_event(c->on_selection_change);
        break;
    default:
        break;
    }
    // A known control's notification counts as handled even when its code runs no event.
    return true;
}

// The answer to a WM_CTLCOLOR message: the colours set on the device context and the returned
// brush paint the control. A control not in the table gets the button-face colours. The brush is a
// system brush, so it is not deleted.
LRESULT paint_colours(HDC dc, HWND h) {
    native_control* c = lookup(h);
    bool window = c && c->color == background::window;
    SetBkColor(dc, GetSysColor(window ? COLOR_WINDOW : COLOR_BTNFACE));
    SetTextColor(dc, GetSysColor(window ? COLOR_WINDOWTEXT : COLOR_BTNTEXT));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(window ? COLOR_WINDOW : COLOR_BTNFACE));
}

// Messages that controls send to their parent, the form or a group box.
bool parent_message(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
    case WM_COMMAND:
        if (!notify(wp, lp)) return false;
        result = 0;
        return true;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        result = paint_colours(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp));
        return true;
    default:
        return false;
    }
}

LRESULT CALLBACK form_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT result = 0;
    // Child notifications and colour requests are handled first; destroying the form posts
    // WM_QUIT, which makes GetMessageA return 0 and ends run_message_loop.
    if (parent_message(msg, wp, lp, result)) return result;
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(h, msg, wp, lp);
}

// A group box is the parent of the controls placed in it, so their notifications and colour
// requests arrive here rather than at the form.
LRESULT CALLBACK groupbox_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT result = 0;
    if (parent_message(msg, wp, lp, result)) return result;
    return CallWindowProcA(system_groupbox_proc, h, msg, wp, lp);
}

LRESULT CALLBACK panel_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    // The panel only paints a raised edge around its client area; every other message gets the
    // default handling.
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        RECT r;
        GetClientRect(h, &r);
        DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
        EndPaint(h, &ps);
        return 0;
    }
    return DefWindowProcA(h, msg, wp, lp);
}

void register_classes(HINSTANCE inst) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = form_proc;
    wc.hInstance = inst;
    wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // A class brush may be a system colour index plus one, which paints the form in the
    // button-face colour.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = form_class;
    RegisterClassA(&wc);
    // The panel class reuses the instance, cursor and brush set above; only its procedure, icon
    // and name differ.
    wc.lpfnWndProc = panel_proc;
    wc.hIcon = nullptr;
    wc.lpszClassName = panel_class;
    RegisterClassA(&wc);
}

struct window_class_style {
    const char* class_name;
    DWORD style;
    DWORD ex_style;
};

// Any kind not listed, the panel included, becomes the raised-panel class.
window_class_style style_of(control_kind kind) {
    switch (kind) {
    // WS_EX_CONTROLPARENT lets Tab navigation step into the group box's children, as it does into
    // the form's.
    case control_kind::group_box: return {"BUTTON", BS_GROUPBOX | BS_CENTER, WS_EX_CONTROLPARENT};
    case control_kind::label: return {"STATIC", SS_LEFTNOWORDWRAP, 0};
    case control_kind::edit_box: return {"EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case control_kind::check_box: return {"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, 0};
    case control_kind::radio_button: return {"BUTTON", WS_TABSTOP | BS_AUTORADIOBUTTON, 0};
    case control_kind::report_box:
        return {"EDIT", WS_TABSTOP | WS_VSCROLL | ES_LEFT | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                WS_EX_CLIENTEDGE};
    case control_kind::button: return {"BUTTON", WS_TABSTOP | BS_PUSHBUTTON | BS_CENTER, 0};
    case control_kind::list_box:
        // LBS_NOTIFY makes the list box send LBN_SELCHANGE to notify; LBS_EXTENDEDSEL allows
        // several selected items, so list_current reads the caret rather than a single selection.
        return {"LISTBOX", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT,
                WS_EX_CLIENTEDGE};
    default: return {panel_class, 0, 0};
    }
}

}  // namespace

control make_form(const std::string& caption, rect place, const std::string& font_name, int font_height) {
    HINSTANCE inst = GetModuleHandleA(nullptr);
    register_classes(inst);
    font = CreateFontA(font_height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, font_name.c_str());
    const DWORD style = WS_OVERLAPPEDWINDOW;
    const DWORD ex_style = WS_EX_CONTROLPARENT;
    // The requested size is the client area: AdjustWindowRectEx grows the rectangle by the frame
    // and title bar, and the grown width and height are passed to CreateWindowExA.
    RECT outer{0, 0, place.width, place.height};
    AdjustWindowRectEx(&outer, style, FALSE, ex_style);
    HWND h = CreateWindowExA(ex_style, form_class, caption.c_str(), style, place.left, place.top,
                             outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, inst, nullptr);
    SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // Clearing the table ends all earlier control numbers; the form always becomes number 0.
    controls.clear();
    controls.push_back({h, control_kind::form, background::face, nullptr, nullptr, nullptr});
    return 0;
}

control add_control(control_kind kind, control parent, const std::string& text, rect place) {
    native_control* p = lookup(parent);
    if (!p) return -1;
    window_class_style cs = style_of(kind);
    // Taken before the push_back below, so it matches the number the new control is given.
    auto id = static_cast<INT_PTR>(first_id + static_cast<int>(controls.size()));
    HWND h = CreateWindowExA(cs.ex_style, cs.class_name, text.c_str(), WS_CHILD | WS_VISIBLE | cs.style, place.left,
                             place.top, place.width, place.height, p->hwnd, reinterpret_cast<HMENU>(id),
                             GetModuleHandleA(nullptr), nullptr);
    SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // Subclassed so that notifications from controls placed in the box reach parent_message.
    if (kind == control_kind::group_box) {
        system_groupbox_proc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(groupbox_proc)));
    }
    controls.push_back({h, kind, background::face, nullptr, nullptr, nullptr});
    return static_cast<control>(controls.size() - 1);
}

std::string text(control c) {
    native_control* w = lookup(c);
    if (!w) return std::string();
    int n = GetWindowTextLengthA(w->hwnd);
    std::string s(static_cast<size_t>(n) + 1, '\0');
    int got = GetWindowTextA(w->hwnd, &s[0], n + 1);
    // A failed read gives 0, leaving an empty string rather than the zero-filled buffer.
    s.resize(static_cast<size_t>(got > 0 ? got : 0));
    return s;
}

void set_text(control c, const std::string& text) {
    native_control* w = lookup(c);
    if (!w) return;
    if (w->kind != control_kind::report_box) {
        SetWindowTextA(w->hwnd, text.c_str());
        return;
    }
    // A multi-line edit box breaks lines at "\r\n"; the report is shown from its end.
    std::string lines;
    // The report's "\n" line ends become "\r\n", e.g. "a\nb" becomes "a\r\nb".
    for (char ch : text) {
        if (ch == '\n') lines += '\r';
        lines += ch;
    }
    SetWindowTextA(w->hwnd, lines.c_str());
    // The caret is put after the last character and scrolled into view, so the newest lines show.
    const auto end = static_cast<WPARAM>(GetWindowTextLengthA(w->hwnd));
    SendMessageA(w->hwnd, EM_SETSEL, end, static_cast<LPARAM>(end));
    SendMessageA(w->hwnd, EM_SCROLLCARET, 0, 0);
}

void set_background(control c, background color) {
    if (native_control* w = lookup(c)) {
        w->color = color;
        // Erasing and repainting makes the parent be asked for colours again, now with the new
        // setting.
        InvalidateRect(w->hwnd, nullptr, TRUE);
    }
}

bool is_checked(control c) {
    native_control* w = lookup(c);
    // An indeterminate state counts as not checked.
    return w && SendMessageA(w->hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void set_checked(control c, bool on) {
    if (native_control* w = lookup(c)) SendMessageA(w->hwnd, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Replaces any earlier handler; nullptr clears it.
void on_change(control c, event_handler e) {
    if (native_control* w = lookup(c)) w->on_change = e;
}

void on_click(control c, event_handler e) {
    if (native_control* w = lookup(c)) w->on_click = e;
}

void on_selection_change(control c, event_handler e) {
    if (native_control* w = lookup(c)) w->on_selection_change = e;
}

void list_add(control c, const std::string& text) {
    native_control* w = lookup(c);
    if (!w) return;
    SendMessageA(w->hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    // The first item added to an empty list is selected.
    if (SendMessageA(w->hwnd, LB_GETCOUNT, 0, 0) == 1) SendMessageA(w->hwnd, LB_SETSEL, TRUE, 0);
}

void list_clear(control c) {
    if (native_control* w = lookup(c)) SendMessageA(w->hwnd, LB_RESETCONTENT, 0, 0);
}

int list_count(control c) {
    native_control* w = lookup(c);
    return w ? static_cast<int>(SendMessageA(w->hwnd, LB_GETCOUNT, 0, 0)) : 0;
}

std::string list_item(control c, int index) {
    native_control* w = lookup(c);
    if (!w) return std::string();
    LRESULT n = SendMessageA(w->hwnd, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    // An index out of range gives an empty string.
    if (n == LB_ERR) return std::string();
    std::string s(static_cast<size_t>(n) + 1, '\0');
    LRESULT got = SendMessageA(w->hwnd, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&s[0]));
    s.resize(static_cast<size_t>(got > 0 ? got : 0));
    return s;
}

int list_current(control c) {
    // An empty list gives -1; otherwise the caret item, which in an extended-selection list need
    // not be the only one selected.
    if (list_count(c) == 0) return -1;
    return static_cast<int>(SendMessageA(lookup(c)->hwnd, LB_GETCARETINDEX, 0, 0));
}

void list_set_current(control c, int index) {
    native_control* w = lookup(c);
    if (!w || index < 0 || index >= list_count(c)) return;
    // FALSE with index -1 deselects every item; then the one item is selected and made the caret,
    // so it is current and the only selection.
    SendMessageA(w->hwnd, LB_SETSEL, FALSE, -1);
    SendMessageA(w->hwnd, LB_SETSEL, TRUE, index);
    SendMessageA(w->hwnd, LB_SETCARETINDEX, static_cast<WPARAM>(index), FALSE);
}

int run_message_loop(control form) {
    native_control* f = lookup(form);
    if (!f) return 0;
    ShowWindow(f->hwnd, SW_SHOWNORMAL);
    UpdateWindow(f->hwnd);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        // Gives Tab and arrow-key navigation among the controls; a message it handles must not be
        // dispatched again.
        if (IsDialogMessageA(f->hwnd, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    // The result is 0 whichever way the loop ends.
    return 0;
}

void error_box(const std::string& title, const std::string& message) {
    // The form, when there is one, owns the box, so the box is modal to it.
    HWND owner = controls.empty() ? nullptr : controls[0].hwnd;
    MessageBoxA(owner, message.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
}

// Ends the process at once, without returning to the caller.
void exit_program(int code) { ExitProcess(static_cast<UINT>(code)); }

}  // namespace qvcontrol::ui
