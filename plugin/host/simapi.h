// The simulator's interface as a plug-in sees it: object handles, vectors, the
// global oapi functions and display page mode registration. Implemented by the
// stand-in simulator's library (qvhost); a plug-in links against it.
#pragma once
#include <cstdint>

#include "hostapi.h"

// A point or vector of the simulator: three doubles, 24 bytes.
struct VECTOR3 {
    double x, y, z;
};
inline VECTOR3 _V(double x, double y, double z) { return VECTOR3{x, y, z}; }

// An object of the simulation (planet or vessel); opaque to plug-ins.
typedef void* OBJHANDLE;
typedef void* HINSTANCE;
typedef uint32_t DWORD;
typedef unsigned int UINT;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;

class VESSEL;
class MFD;

// Message to a display page mode's callback: a display has opened the mode.
constexpr UINT OAPI_MSG_MFD_OPENED = 1;
// Bit of a button event: the button was pressed.
constexpr int PANEL_MOUSE_LBDOWN = 0x01;

// A display page mode: its name, the key that selects it, and the callback that
// makes a page when a display opens the mode (it returns the page, or 0).
struct MFDMODESPEC {
    const char* name;
    DWORD key;
    intptr_t (*msgproc)(UINT msg, UINT mfd, WPARAM wparam, LPARAM lparam);
};

// Module start-up glue.
HOSTAPI void InitLib(HINSTANCE hModule);
// A date text as the compiler writes it ("Feb  6 2005") as yyyymmdd.
HOSTAPI int Date2Int(const char* date);

HOSTAPI int oapiRegisterMFDMode(MFDMODESPEC& modespec);
HOSTAPI bool oapiUnregisterMFDMode(int mode);

HOSTAPI DWORD oapiGetVesselCount();
HOSTAPI OBJHANDLE oapiGetVesselByIndex(int index);
HOSTAPI VESSEL* oapiGetVesselInterface(OBJHANDLE hVessel);
HOSTAPI OBJHANDLE oapiGetFocusObject();

// Writes the object's name, zero-terminated, into at most n bytes.
HOSTAPI void oapiGetObjectName(OBJHANDLE hObj, char* name, int n);
// Size of an object: a planet's mean radius, a vessel's size (metres).
HOSTAPI double oapiGetSize(OBJHANDLE hObj);
HOSTAPI void oapiGetGlobalPos(OBJHANDLE hObj, VECTOR3* pos);
HOSTAPI bool oapiGetHeading(OBJHANDLE hVessel, double* heading);

// Distance of the camera to its target, and scaling it.
HOSTAPI double oapiCameraTargetDist();
HOSTAPI void oapiCameraScaleDist(double factor);
