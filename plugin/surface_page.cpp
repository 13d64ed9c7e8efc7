// The "3D Surface" display page (see surface_page.h).
#include "surface_page.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "quarvel_state.h"
#include "vessel.h"

namespace quarvel {

namespace {

constexpr int line_length = 256;

// The page's own value of pi, to six decimals: the page has always shown its angles
// converted with it, so its figures differ from exact degrees in the last digits
// on purpose.
constexpr double page_pi = 3.141592;

// Radians to degrees as the page shows them (with page_pi).
double page_degrees(double rad) { return rad / page_pi * 180; }

// Formats into a line buffer; a text too long for it is cut to fit.
__attribute__((format(printf, 2, 3))) void format_line(char (&buf)[line_length], const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    vsnprintf(buf, line_length, fmt, args);
    va_end(args);
}

// Draws a formatted text at line n (1 to 12) of the page, cut to fit a line buffer.
__attribute__((format(printf, 3, 4))) void draw_line(HDC hDC, int line, const char* fmt, ...) {
    char buf[line_length];
    va_list args;
    va_start(args, fmt);
    vsnprintf(buf, line_length, fmt, args);
    va_end(args);
    TextOut(hDC, 10, 16 * line, buf, static_cast<int>(strlen(buf)));
}

// What the page shows of the focus vessel, as the simulator tells it.
struct focus_figures {
    const char* name;
    const char* class_name;  // "" for a vessel without a class
    char planet[line_length];
    double lon, lat, alt;     // radians, metres
    double pitch, bank, aoa;  // radians
};

// The focus vessel's figures; false when there is no focus vessel.
bool read_focus(focus_figures& f) {
    VESSEL* v = oapiGetVesselInterface(oapiGetFocusObject());
    if (!v) return false;
    double rad = 0;
    v->GetEquPos(f.lon, f.lat, rad);
    f.alt = v->GetAltitude();
    f.pitch = v->GetPitch();
    f.bank = v->GetBank();
    f.aoa = v->GetAOA();
    oapiGetObjectName(v->GetSurfaceRef(), f.planet, line_length);
    f.planet[line_length - 1] = 0;  // the name call leaves a name of 256 bytes or more unterminated
    const char* cls = v->GetClassName();
    f.class_name = cls ? cls : "";
    f.name = v->GetName();
    return true;
}

char hlt_label[] = "HLT";
char sav_label[] = "SAV";

const MFDBUTTONMENU page_menu[2] = {
    {"Quick Orbiter shutdown", nullptr, 'Q'},
    {"Save mode switch", nullptr, 'S'},
};

}  // namespace

surface_page::surface_page(DWORD w, DWORD h, VESSEL* vessel) : MFD(w, h, vessel) {}
surface_page::~surface_page() = default;

void surface_page::Update(HDC hDC) {
    focus_figures f;
    if (!read_focus(f)) return;
    char title[line_length];
    format_line(title, "3D Surface: %s", f.planet);
    Title(hDC, title);
    draw_line(hDC, 1, "You're in %s (%s)", f.name, f.class_name);
    draw_line(hDC, 2, "Elevation=%.2f", plugin.page_elevation);
    draw_line(hDC, 3, "Longitude=%.2f", page_degrees(f.lon));
    draw_line(hDC, 4, "Latitude=%.2f", page_degrees(f.lat));
    draw_line(hDC, 5, "Altitude sphere level=%.2f", f.alt - plugin.page_cog_elevation);
    draw_line(hDC, 6, "Altitude ground level=%.2f", f.alt - plugin.page_elevation);
    draw_line(hDC, 7, "Heading=%.1f", page_degrees(plugin.page_heading));
    draw_line(hDC, 8, "Pitch=%.1f", page_degrees(f.pitch));
    draw_line(hDC, 9, "Bank=%.1f", page_degrees(f.bank));
    draw_line(hDC, 10, "AOA=%.1f", page_degrees(f.aoa));
    draw_line(hDC, 11, "Calc count=%d/%d", static_cast<int>(plugin.step_tests), static_cast<int>(plugin.step_patches));
    if (plugin.save_mode) draw_line(hDC, 12, "Save mode on");
}

bool surface_page::ConsumeButton(int bt, int event) {
    if (!(event & PANEL_MOUSE_LBDOWN)) return false;
    switch (bt) {
    case 0:
        // The engine ends the simulator's process; without funcs nothing happens.
        if (plugin.funcs) plugin.funcs(funcs_quit_code);
        return true;
    case 1:
        plugin.save_mode = !plugin.save_mode;
        return true;
    default:
        return false;
    }
}

char* surface_page::ButtonLabel(int bt) {
    switch (bt) {
    case 0: return hlt_label;
    case 1: return sav_label;
    default: return nullptr;
    }
}

int surface_page::ButtonMenu(const MFDBUTTONMENU** menu) const {
    if (menu) *menu = page_menu;
    return 2;
}

intptr_t surface_page_message(UINT msg, UINT /*mfd*/, WPARAM wparam, LPARAM lparam) {
    if (msg != OAPI_MSG_MFD_OPENED) return 0;
    auto w = static_cast<DWORD>(wparam & 0xFFFF);
    auto h = static_cast<DWORD>((wparam >> 16) & 0xFFFF);
    return reinterpret_cast<intptr_t>(new surface_page(w, h, reinterpret_cast<VESSEL*>(lparam)));
}

}  // namespace quarvel
