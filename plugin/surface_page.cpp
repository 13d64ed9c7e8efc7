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

void draw_line(HDC hDC, int line, const char* text) {
    TextOut(hDC, 10, 16 * line, text, static_cast<int>(strlen(text)));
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
    OBJHANDLE focus = oapiGetFocusObject();
    VESSEL* v = oapiGetVesselInterface(focus);
    if (!v) return;
    double lon = 0, lat = 0, rad = 0;
    v->GetEquPos(lon, lat, rad);
    double alt = v->GetAltitude();
    double pitch = v->GetPitch(), bank = v->GetBank(), aoa = v->GetAOA();

    char planet[line_length];
    oapiGetObjectName(v->GetSurfaceRef(), planet, line_length);
    planet[line_length - 1] = 0;  // the name call leaves a name of 256 bytes or more unterminated
    char buf[line_length];
    format_line(buf, "3D Surface: %s", planet);
    Title(hDC, buf);

    const char* cls = v->GetClassName();
    format_line(buf, "You're in %s (%s)", v->GetName(), cls ? cls : "");
    draw_line(hDC, 1, buf);
    format_line(buf, "Elevation=%.2f", plugin.page_elevation);
    draw_line(hDC, 2, buf);
    format_line(buf, "Longitude=%.2f", page_degrees(lon));
    draw_line(hDC, 3, buf);
    format_line(buf, "Latitude=%.2f", page_degrees(lat));
    draw_line(hDC, 4, buf);
    format_line(buf, "Altitude sphere level=%.2f", alt - plugin.page_cog_elevation);
    draw_line(hDC, 5, buf);
    format_line(buf, "Altitude ground level=%.2f", alt - plugin.page_elevation);
    draw_line(hDC, 6, buf);
    format_line(buf, "Heading=%.1f", page_degrees(plugin.page_heading));
    draw_line(hDC, 7, buf);
    format_line(buf, "Pitch=%.1f", page_degrees(pitch));
    draw_line(hDC, 8, buf);
    format_line(buf, "Bank=%.1f", page_degrees(bank));
    draw_line(hDC, 9, buf);
    format_line(buf, "AOA=%.1f", page_degrees(aoa));
    draw_line(hDC, 10, buf);
    format_line(buf, "Calc count=%d/%d", static_cast<int>(plugin.step_tests), static_cast<int>(plugin.step_patches));
    draw_line(hDC, 11, buf);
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
