// The stand-in simulator's side of the layer: building the world that the oapi
// functions and VESSEL report, loading a plug-in module and stepping it, opening
// display pages and reading back what they drew, and the message boxes shown.
// Used by qvsim and by the tests; a plug-in never includes it. Namespace qvhost.
#pragma once
#include "drawn_text.h"
#include "mfd.h"
#include "simapi.h"
#include "vessel.h"

namespace qvhost {

// The size of a name field, its terminating zero included.
constexpr int name_length = 256;

struct planet_record {
    char name[name_length];
    double radius;   // mean radius, metres
    VECTOR3 gpos;    // global position of its centre
    double gravity;  // at the surface, m/s^2
};

struct vessel_record {
    char name[name_length];
    char class_name[name_length];
    bool has_class;     // false: GetClassName answers 0
    int planet;        // index of the body it refers to
    double cogelev;    // centre-of-gravity elevation
    double size;
    double lon, lat;   // radians
    double alt;        // metres above the planet's mean radius (not the ground)
    double heading, pitch, bank, aoa;  // radians
    VECTOR3 td[3];     // touchdown points, vessel frame
    int touchdown_sets;        // how often SetTouchdownPoints was called
    int size_sets;      // how often SetSize was called
};

// A shape of a planet's ground. The ground's elevation above the planet's mean
// sphere at a place is the sum of that planet's shapes there; without any it is 0:
// the mean sphere, as for a body without elevation data.
enum class ground_kind { level, hill };
struct ground_shape {
    ground_kind kind;
    int planet;       // index of the planet it belongs to
    double height;    // metres: a level's everywhere, a hill's at its centre (negative: a hollow)
    double lon, lat;  // radians: a hill's centre
    double radius;    // metres along the sphere from a hill's centre to its foot
};

// What the stand-in's functions that report the ground do, as the simulator it plays.
enum class ground_functions {
    answering,  // today's simulator: exported, and they answer (the default)
    refusing,   // exported, but oapiGetAltitude answers FALSE, as for a vessel it has no altitude for
    absent,     // an older simulator: not exported, so a module cannot find them
};

// Empties the world: no planets, no vessels, no ground, no focus, camera distance
// 1, the ground functions answering.
HOSTAPI void reset_world();
HOSTAPI int add_planet(const planet_record& p);
HOSTAPI int add_vessel(const vessel_record& v);
HOSTAPI int planet_count();
HOSTAPI int vessel_count();
// The world's records, changed in place by the stand-in's physics; null for an
// index out of range.
HOSTAPI planet_record* planet_at(int index);
HOSTAPI vessel_record* vessel_at(int index);
HOSTAPI OBJHANDLE vessel_handle(int index);
HOSTAPI void set_focus(int vessel);
HOSTAPI void set_camera_distance(double dist);

// A shape added to its planet's ground.
HOSTAPI void add_ground(const ground_shape& g);
HOSTAPI int ground_shape_count();
// The ground's elevation above the planet's mean sphere at a place (radians), in
// metres: what oapiSurfaceElevation answers and where the stand-in's physics rests
// a touchdown point.
HOSTAPI double ground_elevation(int planet, double lon, double lat);
HOSTAPI void set_ground_functions(ground_functions f);

// Loads a plug-in module by path; its glue calls InitLib, which reads the module's
// version and calls its InitModule. False when the library or its InitModule is
// missing.
HOSTAPI bool load_module(const char* path);
// What InitLib read from the loaded module's GetModuleVersion (0 when it has none).
HOSTAPI int module_version();
// The loaded module's per-step callbacks, each called only when the module exports
// it. Today's simulator calls opcPreStep before its world update with the step's
// start time and opcPostStep after it with the new time; older ones called
// opcTimestep after the update instead.
HOSTAPI void run_pre_step(double simt, double simdt, double mjd);
HOSTAPI void run_post_step(double simt, double simdt, double mjd);
HOSTAPI void run_timestep(double simt, double simdt, double mjd);
// Unloads the module; its glue calls ExitModule as the library detaches.
HOSTAPI void unload_module();

// Display page modes registered by plug-ins.
HOSTAPI int mode_count();
HOSTAPI const char* mode_name(int index);
HOSTAPI DWORD mode_key(int index);
// Opens a page of the named mode on display mfd for a vessel: its procedure gets
// the newer open message, then the older one when that made no page; the page's
// RecallStatus follows. 0 when no such mode is registered or it makes no page.
HOSTAPI MFD* open_page(const char* mode, int mfd, int width, int height, int vessel);
// Closes a page: StoreStatus, the closed message, and the page deleted.
HOSTAPI void close_page(MFD* page);

// Repaints the page into a fresh device context; answers how many texts it drew.
HOSTAPI int repaint(MFD* page);
// Text i of the last repaint (its title first).
HOSTAPI hosttext drawn_text_at(int index);

// Message boxes: a handler in place of the platform's box (0 puts the platform's
// back); the boxes shown so far, in order.
typedef int (*message_box_handler)(const char* text, const char* caption);
HOSTAPI void set_message_box_handler(message_box_handler handler);
HOSTAPI int message_count();
// Text and caption of box i.
HOSTAPI const char* message_text(int index);
HOSTAPI const char* message_caption(int index);
HOSTAPI void clear_messages();

}  // namespace qvhost
