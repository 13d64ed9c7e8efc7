// The simulator's interface as a module sees it: vectors, object handles, display
// page modes and the global functions, declared with the exact types of the
// simulator's 32-bit build, so that Microsoft-mode compilation gives its exported
// names and layouts (its x64 build: the same declarations, with the x64 layouts
// checked below). The simulator exports them from its executable; the stand-in
// (qvhost) and the test host implement the same declarations.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include "sim_platform.h"

// A point or vector: a union of the three coordinates as an array and by name.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"  // the unnamed struct is the interface's own
#if defined(__clang__)
#pragma GCC diagnostic ignored "-Wgnu-anonymous-struct"
#pragma GCC diagnostic ignored "-Wnested-anon-types"
#endif
union VECTOR3 {
    double data[3];
    struct {
        double x, y, z;
    };
};
#pragma GCC diagnostic pop

// An object of the simulation (planet or vessel); opaque to modules.
typedef void* OBJHANDLE;
// A scenario file as the page status calls see it; opaque.
typedef void* FILEHANDLE;

class VESSEL;
class MFD;

// Messages to a display page mode's procedure (the second argument is the display).
constexpr UINT OAPI_MSG_MFD_OPENED = 1;    // wparam: width | height << 16; lparam: the VESSEL*
constexpr UINT OAPI_MSG_MFD_CLOSED = 2;
constexpr UINT OAPI_MSG_MFD_OPENEDEX = 4;  // wparam: MFDMODEOPENSPEC*; lparam: the VESSEL*
// Bits of a page button event.
constexpr int PANEL_MOUSE_LBDOWN = 0x01;
constexpr int PANEL_MOUSE_RBDOWN = 0x02;
constexpr int PANEL_MOUSE_LBUP = 0x04;
constexpr int PANEL_MOUSE_RBUP = 0x08;
constexpr int PANEL_MOUSE_LBPRESSED = 0x10;

// A display page mode: its name, the key that selects it and its message procedure.
// Registration copies the record and the name. The procedure returns the page it
// made (or 0) as an integer: int on 32-bit Windows, where intptr_t is int, LRESULT
// (64 bits) on 64-bit Windows, and wide enough for a pointer on 64-bit Linux.
struct MFDMODESPEC {
    char* name;
    DWORD key;
    intptr_t (*msgproc)(UINT msg, UINT mfd, WPARAM wparam, LPARAM lparam);
};

// The newer form: with a context pointer for the procedure's owner.
struct MFDMODESPECEX {
    char* name;
    DWORD key;
    void* context;
    intptr_t (*msgproc)(UINT msg, UINT mfd, WPARAM wparam, LPARAM lparam);
};

// What OAPI_MSG_MFD_OPENEDEX passes: the display's size and the mode's record.
struct MFDMODEOPENSPEC {
    int w, h;
    MFDMODESPECEX* spec;
};

// Module start-up glue: the simulator notes the module and calls its InitModule.
HOSTAPI void InitLib(HINSTANCE hModule);
// A date as the compiler writes it ("Feb  6 2005") as yymmdd (50206).
HOSTAPI int Date2Int(char* date);

HOSTAPI int oapiRegisterMFDMode(MFDMODESPEC& spec);
HOSTAPI int oapiRegisterMFDMode(MFDMODESPECEX& spec);
HOSTAPI bool oapiUnregisterMFDMode(int mode);

HOSTAPI DWORD oapiGetVesselCount();
HOSTAPI OBJHANDLE oapiGetVesselByIndex(int index);
HOSTAPI VESSEL* oapiGetVesselInterface(OBJHANDLE hVessel);
HOSTAPI OBJHANDLE oapiGetFocusObject();

// Copies the object's name into name like strncpy: unterminated when the name has
// n bytes or more.
HOSTAPI void oapiGetObjectName(OBJHANDLE hObj, char* name, int n);
// Size of an object: a planet's mean radius, a vessel's size (metres).
HOSTAPI double oapiGetSize(OBJHANDLE hObj);
HOSTAPI void oapiGetGlobalPos(OBJHANDLE hObj, VECTOR3* pos);
HOSTAPI BOOL oapiGetHeading(OBJHANDLE hVessel, double* heading);

// Distance of the camera to its target, and scaling it.
HOSTAPI double oapiCameraTargetDist();
HOSTAPI void oapiCameraScaleDist(double dscale);

// The 32-bit layouts the simulator was built with.
#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(sizeof(VECTOR3) == 24 && alignof(VECTOR3) == 8, "VECTOR3: three doubles");
static_assert(offsetof(VECTOR3, x) == 0 && offsetof(VECTOR3, y) == 8 && offsetof(VECTOR3, z) == 16 &&
                  offsetof(VECTOR3, data) == 0,
              "VECTOR3 members");
static_assert(sizeof(DWORD) == 4 && sizeof(OBJHANDLE) == 4, "32-bit handles and DWORD");
static_assert(sizeof(MFDMODESPEC) == 12 && offsetof(MFDMODESPEC, key) == 4 && offsetof(MFDMODESPEC, msgproc) == 8,
              "MFDMODESPEC layout");
static_assert(sizeof(MFDMODESPECEX) == 16 && offsetof(MFDMODESPECEX, context) == 8 &&
                  offsetof(MFDMODESPECEX, msgproc) == 12,
              "MFDMODESPECEX layout");
static_assert(sizeof(MFDMODEOPENSPEC) == 12 && offsetof(MFDMODEOPENSPEC, spec) == 8, "MFDMODEOPENSPEC layout");
static_assert(__is_same(intptr_t, int), "the mode procedure returns an int");
#elif defined(_WIN64)
// The x64 layouts: pointers and handles of 8 bytes, DWORD still 4.
static_assert(sizeof(VECTOR3) == 24 && alignof(VECTOR3) == 8, "VECTOR3: three doubles");
static_assert(offsetof(VECTOR3, x) == 0 && offsetof(VECTOR3, y) == 8 && offsetof(VECTOR3, z) == 16 &&
                  offsetof(VECTOR3, data) == 0,
              "VECTOR3 members");
static_assert(sizeof(DWORD) == 4 && sizeof(OBJHANDLE) == 8, "64-bit handles, 32-bit DWORD");
static_assert(sizeof(MFDMODESPEC) == 24 && offsetof(MFDMODESPEC, key) == 8 && offsetof(MFDMODESPEC, msgproc) == 16,
              "MFDMODESPEC layout on x64");
static_assert(sizeof(MFDMODESPECEX) == 32 && offsetof(MFDMODESPECEX, key) == 8 &&
                  offsetof(MFDMODESPECEX, context) == 16 && offsetof(MFDMODESPECEX, msgproc) == 24,
              "MFDMODESPECEX layout on x64");
static_assert(sizeof(MFDMODEOPENSPEC) == 16 && offsetof(MFDMODEOPENSPEC, spec) == 8, "MFDMODEOPENSPEC layout on x64");
static_assert(__is_same(intptr_t, LRESULT), "the mode procedure returns an LRESULT");
#endif
