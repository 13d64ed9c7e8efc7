// The stand-in simulator's side of the layer: building the world that the oapi
// functions and VESSEL report, loading a plug-in module and stepping it, opening
// display pages and reading back what they drew, and the message boxes shown.
// Used by qvsim and by the tests; a plug-in never includes it.
#pragma once
#include "drawn_text.h"
#include "mfd.h"
#include "simapi.h"
#include "vessel.h"

constexpr int hostnamelen = 256;

struct hostplanet {
    char name[hostnamelen];
    double radius;   // mean radius, metres
    VECTOR3 gpos;    // global position of its centre
    double gravity;  // at the surface, m/s^2
};

struct hostvessel {
    char name[hostnamelen];
    char classname[hostnamelen];
    bool hasclass;     // false: GetClassName answers 0
    int planet;        // index of the body it refers to
    double cogelev;    // centre-of-gravity elevation
    double size;
    double lon, lat;   // radians
    double alt;        // metres above the planet's mean radius
    double heading, pitch, bank, aoa;  // radians
    VECTOR3 td[3];     // touchdown points, vessel frame
    int tdsets;        // how often SetTouchdownPoints was called
    int sizesets;      // how often SetSize was called
};

// Empties the world: no planets, no vessels, no focus, camera distance 1.
HOSTAPI void hostResetWorld();
HOSTAPI int hostAddPlanet(const hostplanet& p);
HOSTAPI int hostAddVessel(const hostvessel& v);
HOSTAPI int hostPlanetCount();
HOSTAPI int hostVesselCount();
// The world's records, changed in place by the stand-in's physics.
HOSTAPI hostplanet* hostPlanet(int index);
HOSTAPI hostvessel* hostVessel(int index);
HOSTAPI OBJHANDLE hostVesselHandle(int index);
HOSTAPI void hostSetFocus(int vessel);
HOSTAPI void hostSetCameraDist(double dist);

// Loads a plug-in module by path; its glue calls InitLib, which reads the module's
// version and calls its InitModule. False when the library or its InitModule is
// missing.
HOSTAPI bool hostLoadModule(const char* path);
// What InitLib read from the loaded module's GetModuleVersion (0 when it has none).
HOSTAPI int hostModuleVersion();
// The loaded module's per-step callbacks, each called only when the module exports
// it. Today's simulator calls opcPreStep before its world update with the step's
// start time and opcPostStep after it with the new time; older ones called
// opcTimestep after the update instead.
HOSTAPI void hostPreStep(double simt, double simdt, double mjd);
HOSTAPI void hostPostStep(double simt, double simdt, double mjd);
HOSTAPI void hostTimestep(double simt, double simdt, double mjd);
// Unloads the module; its glue calls ExitModule as the library detaches.
HOSTAPI void hostUnloadModule();

// Display page modes registered by plug-ins.
HOSTAPI int hostModeCount();
HOSTAPI const char* hostModeName(int index);
HOSTAPI DWORD hostModeKey(int index);
// Opens a page of the named mode on display mfd for a vessel: its procedure gets
// the newer open message, then the older one when that made no page; the page's
// RecallStatus follows. 0 when no such mode is registered or it makes no page.
HOSTAPI MFD* hostOpenPage(const char* mode, int mfd, int width, int height, int vessel);
// Closes a page: StoreStatus, the closed message, and the page deleted.
HOSTAPI void hostClosePage(MFD* page);

// Repaints the page into a fresh device context; answers how many texts it drew.
HOSTAPI int hostRepaint(MFD* page);
// Text i of the last repaint (its title first).
HOSTAPI hosttext hostDrawn(int index);

// Message boxes: a handler in place of the platform's box (0 puts the platform's
// back); the boxes shown so far, in order.
typedef int (*hostboxhandler)(const char* text, const char* caption);
HOSTAPI void hostSetMessageBoxHandler(hostboxhandler handler);
HOSTAPI int hostMessageCount();
// Text and caption of box i.
HOSTAPI const char* hostMessageText(int index);
HOSTAPI const char* hostMessageCaption(int index);
HOSTAPI void hostClearMessages();
