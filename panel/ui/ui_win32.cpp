// The window layer on native Win32 controls (see ui.h): BUTTON, STATIC, EDIT and
// LISTBOX windows, and a small window class for the panel with a raised edge.
// Controls tell their parent about changes; the form and the group boxes (whose
// system procedure is wrapped for this) hand those notifications to the events.
#include <windows.h>

#include <vector>

#include "ui.h"

namespace {

struct w32ctl {
    HWND hwnd;
    uikind kind;
    uicolor color;
    uievent onchange, onclick, onselchange;
};

std::vector<w32ctl> ctls;  // 0 is the form
HFONT font = nullptr;
WNDPROC system_groupbox_proc = nullptr;
const int first_id = 100;
const char form_class[] = "QuarelControlForm";
const char panel_class[] = "QuarelRaisedPanel";

w32ctl* lookup(uictl c) {
    if (c < 0 || static_cast<size_t>(c) >= ctls.size()) return nullptr;
    return &ctls[static_cast<size_t>(c)];
}

w32ctl* lookup(HWND h) {
    for (w32ctl& c : ctls)
        if (c.hwnd == h) return &c;
    return nullptr;
}

void run(uievent e) {
    if (e) e();
}

// A control's notification: edit boxes report changes, buttons and check boxes
// clicks, list boxes selection changes.
bool notify(WPARAM wp, LPARAM lp) {
    w32ctl* c = lookup(reinterpret_cast<HWND>(lp));
    if (!c) return false;
    WORD code = HIWORD(wp);
    switch (c->kind) {
    case uikind::editbox:
        if (code == EN_CHANGE) run(c->onchange);
        break;
    case uikind::button:
    case uikind::checkbox:
        if (code == BN_CLICKED) run(c->onclick);
        break;
    case uikind::listbox:
        if (code == LBN_SELCHANGE) run(c->onselchange);
        break;
    default:
        break;
    }
    return true;
}

LRESULT paint_colours(HDC dc, HWND h) {
    w32ctl* c = lookup(h);
    bool window = c && c->color == uicolor::window;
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
    if (parent_message(msg, wp, lp, result)) return result;
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(h, msg, wp, lp);
}

LRESULT CALLBACK groupbox_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT result = 0;
    if (parent_message(msg, wp, lp, result)) return result;
    return CallWindowProcA(system_groupbox_proc, h, msg, wp, lp);
}

LRESULT CALLBACK panel_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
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
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = form_class;
    RegisterClassA(&wc);
    wc.lpfnWndProc = panel_proc;
    wc.hIcon = nullptr;
    wc.lpszClassName = panel_class;
    RegisterClassA(&wc);
}

struct classstyle {
    const char* cls;
    DWORD style;
    DWORD exstyle;
};

classstyle style_of(uikind kind) {
    switch (kind) {
    case uikind::groupbox: return {"BUTTON", BS_GROUPBOX | BS_CENTER, WS_EX_CONTROLPARENT};
    case uikind::label: return {"STATIC", SS_LEFTNOWORDWRAP, 0};
    case uikind::editbox: return {"EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case uikind::checkbox: return {"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, 0};
    case uikind::button: return {"BUTTON", WS_TABSTOP | BS_PUSHBUTTON | BS_CENTER, 0};
    case uikind::listbox:
        return {"LISTBOX", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT,
                WS_EX_CLIENTEDGE};
    default: return {panel_class, 0, 0};
    }
}

}  // namespace

uictl ui_form(const std::string& caption, uirect place, const std::string& fontname, int fontheight) {
    HINSTANCE inst = GetModuleHandleA(nullptr);
    register_classes(inst);
    font = CreateFontA(fontheight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, fontname.c_str());
    const DWORD style = WS_OVERLAPPEDWINDOW;
    const DWORD exstyle = WS_EX_CONTROLPARENT;
    RECT outer{0, 0, place.width, place.height};
    AdjustWindowRectEx(&outer, style, FALSE, exstyle);
    HWND h = CreateWindowExA(exstyle, form_class, caption.c_str(), style, place.left, place.top,
                             outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, inst, nullptr);
    SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    ctls.clear();
    ctls.push_back({h, uikind::form, uicolor::face, nullptr, nullptr, nullptr});
    return 0;
}

uictl ui_add(uikind kind, uictl parent, const std::string& text, uirect place) {
    w32ctl* p = lookup(parent);
    if (!p) return -1;
    classstyle cs = style_of(kind);
    auto id = static_cast<INT_PTR>(first_id + static_cast<int>(ctls.size()));
    HWND h = CreateWindowExA(cs.exstyle, cs.cls, text.c_str(), WS_CHILD | WS_VISIBLE | cs.style, place.left,
                             place.top, place.width, place.height, p->hwnd, reinterpret_cast<HMENU>(id),
                             GetModuleHandleA(nullptr), nullptr);
    SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (kind == uikind::groupbox) {
        system_groupbox_proc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(groupbox_proc)));
    }
    ctls.push_back({h, kind, uicolor::face, nullptr, nullptr, nullptr});
    return static_cast<uictl>(ctls.size() - 1);
}

std::string ui_text(uictl c) {
    w32ctl* w = lookup(c);
    if (!w) return std::string();
    int n = GetWindowTextLengthA(w->hwnd);
    std::string s(static_cast<size_t>(n) + 1, '\0');
    int got = GetWindowTextA(w->hwnd, &s[0], n + 1);
    s.resize(static_cast<size_t>(got > 0 ? got : 0));
    return s;
}

void ui_settext(uictl c, const std::string& text) {
    if (w32ctl* w = lookup(c)) SetWindowTextA(w->hwnd, text.c_str());
}

void ui_setcolor(uictl c, uicolor color) {
    if (w32ctl* w = lookup(c)) {
        w->color = color;
        InvalidateRect(w->hwnd, nullptr, TRUE);
    }
}

bool ui_checked(uictl c) {
    w32ctl* w = lookup(c);
    return w && SendMessageA(w->hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void ui_setchecked(uictl c, bool on) {
    if (w32ctl* w = lookup(c)) SendMessageA(w->hwnd, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

void ui_onchange(uictl c, uievent e) {
    if (w32ctl* w = lookup(c)) w->onchange = e;
}

void ui_onclick(uictl c, uievent e) {
    if (w32ctl* w = lookup(c)) w->onclick = e;
}

void ui_onselchange(uictl c, uievent e) {
    if (w32ctl* w = lookup(c)) w->onselchange = e;
}

void ui_listadd(uictl c, const std::string& text) {
    w32ctl* w = lookup(c);
    if (!w) return;
    SendMessageA(w->hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (SendMessageA(w->hwnd, LB_GETCOUNT, 0, 0) == 1) SendMessageA(w->hwnd, LB_SETSEL, TRUE, 0);
}

void ui_listclear(uictl c) {
    if (w32ctl* w = lookup(c)) SendMessageA(w->hwnd, LB_RESETCONTENT, 0, 0);
}

int ui_listcount(uictl c) {
    w32ctl* w = lookup(c);
    return w ? static_cast<int>(SendMessageA(w->hwnd, LB_GETCOUNT, 0, 0)) : 0;
}

std::string ui_listitem(uictl c, int index) {
    w32ctl* w = lookup(c);
    if (!w) return std::string();
    LRESULT n = SendMessageA(w->hwnd, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (n == LB_ERR) return std::string();
    std::string s(static_cast<size_t>(n) + 1, '\0');
    LRESULT got = SendMessageA(w->hwnd, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&s[0]));
    s.resize(static_cast<size_t>(got > 0 ? got : 0));
    return s;
}

int ui_listcurrent(uictl c) {
    if (ui_listcount(c) == 0) return -1;
    return static_cast<int>(SendMessageA(lookup(c)->hwnd, LB_GETCARETINDEX, 0, 0));
}

int ui_run(uictl form) {
    w32ctl* f = lookup(form);
    if (!f) return 0;
    ShowWindow(f->hwnd, SW_SHOWNORMAL);
    UpdateWindow(f->hwnd);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (IsDialogMessageA(f->hwnd, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}

void ui_errorbox(const std::string& title, const std::string& message) {
    HWND owner = ctls.empty() ? nullptr : ctls[0].hwnd;
    MessageBoxA(owner, message.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
}

void ui_exit(int code) { ExitProcess(static_cast<UINT>(code)); }
