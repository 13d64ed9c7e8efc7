// The "3D Surface" display page (see surface_page.h).
#include "surface_page.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "quarvel_state.h"
#include "vessel.h"

namespace {

constexpr int linebuf = 256;

// The page's own value of pi, to six decimals: the page has always shown its angles
// converted with it, so its figures differ from exact degrees in the last digits
// on purpose.
constexpr double page_pi = 3.141592;

// Radians to degrees as the page shows them (with page_pi).
double page_degrees(double rad) { return rad / page_pi * 180; }

// Formats into a line buffer; a text too long for it is cut to fit.
__attribute__((format(printf, 2, 3))) void formatline(char (&buf)[linebuf], const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    vsnprintf(buf, linebuf, fmt, args);
    va_end(args);
}

void drawline(HDC hDC, int line, const char* text) {
    TextOut(hDC, 10, 16 * line, text, static_cast<int>(strlen(text)));
}

char hltlabel[] = "HLT";
char savlabel[] = "SAV";

const MFDBUTTONMENU pagemenu[2] = {
    {"Quick Orbiter shutdown", nullptr, 'Q'},
    {"Save mode switch", nullptr, 'S'},
};

}  // namespace

SurfacePage::SurfacePage(DWORD w, DWORD h, VESSEL* vessel) : MFD(w, h, vessel) {}
SurfacePage::~SurfacePage() = default;

void SurfacePage::Update(HDC hDC) {
    OBJHANDLE hfocus = oapiGetFocusObject();
    VESSEL* v = oapiGetVesselInterface(hfocus);
    if (!v) return;
    double lon = 0, lat = 0, rad = 0;
    v->GetEquPos(lon, lat, rad);
    double alt = v->GetAltitude();
    double pitch = v->GetPitch(), bank = v->GetBank(), aoa = v->GetAOA();

    char planet[linebuf];
    oapiGetObjectName(v->GetSurfaceRef(), planet, linebuf);
    planet[linebuf - 1] = 0;  // the name call leaves a name of 256 bytes or more unterminated
    char buf[linebuf];
    formatline(buf, "3D Surface: %s", planet);
    Title(hDC, buf);

    const char* cls = v->GetClassName();
    formatline(buf, "You're in %s (%s)", v->GetName(), cls ? cls : "");
    drawline(hDC, 1, buf);
    formatline(buf, "Elevation=%.2f", qv.page_elevation);
    drawline(hDC, 2, buf);
    formatline(buf, "Longitude=%.2f", page_degrees(lon));
    drawline(hDC, 3, buf);
    formatline(buf, "Latitude=%.2f", page_degrees(lat));
    drawline(hDC, 4, buf);
    formatline(buf, "Altitude sphere level=%.2f", alt - qv.page_cog_elevation);
    drawline(hDC, 5, buf);
    formatline(buf, "Altitude ground level=%.2f", alt - qv.page_elevation);
    drawline(hDC, 6, buf);
    formatline(buf, "Heading=%.1f", page_degrees(qv.page_heading));
    drawline(hDC, 7, buf);
    formatline(buf, "Pitch=%.1f", page_degrees(pitch));
    drawline(hDC, 8, buf);
    formatline(buf, "Bank=%.1f", page_degrees(bank));
    drawline(hDC, 9, buf);
    formatline(buf, "AOA=%.1f", page_degrees(aoa));
    drawline(hDC, 10, buf);
    formatline(buf, "Calc count=%d/%d", static_cast<int>(qv.step_tests), static_cast<int>(qv.step_patches));
    drawline(hDC, 11, buf);
    if (qv.save_mode) drawline(hDC, 12, "Save mode on");
}

bool SurfacePage::ConsumeButton(int bt, int event) {
    if (!(event & PANEL_MOUSE_LBDOWN)) return false;
    switch (bt) {
    case 0:
        // The engine ends the simulator's process; without funcs nothing happens.
        if (qv.funcs) qv.funcs(funcs_quit_code);
        return true;
    case 1:
        qv.save_mode = !qv.save_mode;
        return true;
    default:
        return false;
    }
}

char* SurfacePage::ButtonLabel(int bt) {
    switch (bt) {
    case 0: return hltlabel;
    case 1: return savlabel;
    default: return nullptr;
    }
}

int SurfacePage::ButtonMenu(const MFDBUTTONMENU** menu) const {
    if (menu) *menu = pagemenu;
    return 2;
}

intptr_t surface_page_message(UINT msg, UINT /*mfd*/, WPARAM wparam, LPARAM lparam) {
    if (msg != OAPI_MSG_MFD_OPENED) return 0;
    auto w = static_cast<DWORD>(wparam & 0xFFFF);
    auto h = static_cast<DWORD>((wparam >> 16) & 0xFFFF);
    return reinterpret_cast<intptr_t>(new SurfacePage(w, h, reinterpret_cast<VESSEL*>(lparam)));
}
