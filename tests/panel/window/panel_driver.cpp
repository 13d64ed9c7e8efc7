// The test program's side of the real window (see panel_driver.h).
#include "panel_driver.h"

namespace {

std::string narrow(const std::wstring& w) {
    std::string s;
    for (wchar_t c : w) s += c < 128 ? static_cast<char>(c) : '?';
    return s;
}

// Each byte becomes one wide unit of the same value, so only ASCII text comes back unchanged
// through narrow.
std::wstring widen(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// In-and-out record handed to EnumWindows through its LPARAM; found stays null until match_window
// sets it.
struct windowsearch {
    DWORD pid;
    std::string caption;
    HWND found;
};

// Returning FALSE stops EnumWindows at the first visible window of the process whose caption
// matches; TRUE lets the walk go on.
BOOL CALLBACK match_window(HWND h, LPARAM lp) {
    auto* s = reinterpret_cast<windowsearch*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    if (pid == s->pid && IsWindowVisible(h) && text_of(h) == s->caption) {
        s->found = h;
        return FALSE;
    }
    return TRUE;
}

// EnumChildWindows visits all descendants, not only direct children, so each control's own parent
// is recorded.
BOOL CALLBACK collect_control(HWND h, LPARAM lp) {
    auto* out = reinterpret_cast<std::vector<seencontrol>*>(lp);
    seencontrol c{};
    c.hwnd = h;
    char cls[64] = {0};
    GetClassNameA(h, cls, sizeof cls);
    c.cls = cls;
    c.text = text_of(h);
    c.parent = GetParent(h);
    GetWindowRect(h, &c.place);
    // GetWindowRect gives screen coordinates; mapping both corners into the parent's client area
    // makes place match find_at's left and top and the expected layout.
    MapWindowPoints(nullptr, c.parent, reinterpret_cast<POINT*>(&c.place), 2);
    c.style = GetWindowLongA(h, GWL_STYLE);
    out->push_back(c);
    return TRUE;
}

}  // namespace

// A fresh search runs before the clock is checked, so even ms 0 searches once; the unsigned tick
// difference stays right across a GetTickCount wrap.
HWND wait_window(DWORD pid, const char* caption, DWORD ms) {
    DWORD start = GetTickCount();
    for (;;) {
        windowsearch s{pid, caption, nullptr};
        EnumWindows(match_window, reinterpret_cast<LPARAM>(&s));
        if (s.found) return s.found;
        if (GetTickCount() - start > ms) return nullptr;
        Sleep(20);
    }
}

bool start_panel(const std::string& exe, const std::string& workdir, runningpanel& p) {
    STARTUPINFOA si{};
    si.cb = sizeof si;
    // CreateProcessA needs a writable command line, hence the string buffer; the quotes keep a
    // path with spaces as one argument.
    std::string cmd = "\"" + exe + "\"";
    if (!CreateProcessA(exe.c_str(), &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, workdir.c_str(), &si, &p.pi))
        return false;
    // Waits until the new process first waits for input before looking for its window.
    WaitForInputIdle(p.pi.hProcess, 10000);
    p.form = wait_window(p.pi.dwProcessId, "Quarel Control", 10000);
    if (!p.form) return false;
    // Answered only from the message loop: load settings has run by then.
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutA(p.form, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &ignored) != 0;
}

std::vector<seencontrol> controls_of(HWND form) {
    std::vector<seencontrol> out;
    EnumChildWindows(form, collect_control, reinterpret_cast<LPARAM>(&out));
    return out;
}

HWND find_control(HWND form, const char* cls, const std::string& text) {
    for (const seencontrol& c : controls_of(form))
        if (lstrcmpiA(c.cls.c_str(), cls) == 0 && c.text == text) return c.hwnd;
    return nullptr;
}

HWND find_at(HWND form, const char* cls, int left, int top) {
    for (const seencontrol& c : controls_of(form))
        if (lstrcmpiA(c.cls.c_str(), cls) == 0 && c.place.left == left && c.place.top == top) return c.hwnd;
    return nullptr;
}

std::string text_of(HWND h) {
    const LRESULT n = SendMessageW(h, WM_GETTEXTLENGTH, 0, 0);
    // One more unit for the terminator; a negative length is treated as zero.
    std::vector<wchar_t> buf(static_cast<size_t>(n > 0 ? n : 0) + 1, L'\0');
    SendMessageW(h, WM_GETTEXT, buf.size(), reinterpret_cast<LPARAM>(buf.data()));
    return narrow(buf.data());
}

std::vector<std::string> list_items(HWND list) {
    std::vector<std::string> out;
    auto n = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        wchar_t buf[512] = {0};
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buf));
        out.push_back(narrow(buf));
    }
    return out;
}

bool is_checked(HWND h) { return SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void set_text(HWND edit, const std::string& text) {
    std::wstring w = widen(text);
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(w.c_str()));
}

void click(HWND h) { SendMessageW(h, BM_CLICK, 0, 0); }

void click_async(HWND h) { PostMessageW(h, BM_CLICK, 0, 0); }

void close_window(HWND form) { PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0); }

void choose(HWND list, const std::vector<int>& indices) {
    // TRUE or FALSE with index -1 applies to every item, so this clears the whole selection first.
    SendMessageW(list, LB_SETSEL, FALSE, static_cast<LPARAM>(-1));
    for (int i : indices) SendMessageW(list, LB_SETSEL, TRUE, i);
    // The caret item is the one with the focus mark, so the last index given is the one a move
    // acts on.
    if (!indices.empty()) SendMessageW(list, LB_SETCARETINDEX, static_cast<WPARAM>(indices.back()), FALSE);
    // LB_SETSEL sent from outside does not notify the parent, so the LBN_SELCHANGE a mouse click
    // would cause is sent by hand.
    WPARAM wp = MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE);
    SendMessageW(GetParent(list), WM_COMMAND, wp, reinterpret_cast<LPARAM>(list));
}

DWORD wait_exit(runningpanel& p, DWORD ms) {
    // A timeout or a failed wait both report STILL_ACTIVE.
    if (WaitForSingleObject(p.pi.hProcess, ms) != WAIT_OBJECT_0) return STILL_ACTIVE;
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(p.pi.hProcess, &code);
    return code;
}

void close_handles(runningpanel& p) {
    if (p.pi.hProcess) {
        // A process still running is ended with code 99 before its handles close.
        if (WaitForSingleObject(p.pi.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(p.pi.hProcess, 99);
        CloseHandle(p.pi.hProcess);
        CloseHandle(p.pi.hThread);
    }
    // Resetting to an empty runningpanel leaves hProcess null, so a second call does nothing.
    p = runningpanel{};
}
