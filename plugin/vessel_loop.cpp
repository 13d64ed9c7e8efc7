// The per-step vessel loop (see vessel_loop.h). Each vessel's records, the engine's
// answer and the points applied are built in that vessel's call and passed on; the
// module state only receives the page figures, the step's counts and the planets
// the vessels refer to (whose ground the engine may ask about).
#include "vessel_loop.h"

#include <string.h>

#include "ground_handover.h"
#include "quarvel_state.h"
#include "vessel.h"

namespace quarvel {

namespace {

// Class names reach the engine cut to this many bytes, so the text always ends
// inside its 256-byte field.
constexpr size_t class_name_cut = 254;

v3typ to_record(const VECTOR3& v) { return v3typ{v.x, v.y, v.z}; }
VECTOR3 from_record(const v3typ& v) { return VECTOR3{{v.x, v.y, v.z}}; }

// The setfor record, and the names the maincall record shares with it: the planet
// as the simulator names it, the class name (empty when the vessel has none).
void describe_for_setfor(VESSEL& v, OBJHANDLE planet, setfortyp& sf, maincalltyp& mc) {
    sf.pradius = oapiGetSize(planet);
    oapiGetObjectName(planet, sf.pname, qvnamelen);
    oapiGetObjectName(planet, mc.pname, qvnamelen);
    memset(sf.cname, 0, qvnamelen);
    memset(mc.cname, 0, qvnamelen);
    if (const char* cls = v.GetClassName()) {
        strncpy(sf.cname, cls, class_name_cut);
        strncpy(mc.cname, cls, class_name_cut);
    }
    sf.cogelev = v.GetCOG_elev();
    sf.vsize = v.GetSize();
}

// The vessel's altitude as the engine is told it, and the ground's elevation that
// lies between it and the altitude above the mean sphere.
struct vessel_altitude {
    double engine;     // above the ground under the vessel, or above the mean sphere without ground data
    double elevation;  // of the ground above the mean sphere: their difference (0 without ground data)
};

// Where the simulator reports the ground, the altitude above it: every height of the
// engine (surfaces, altitude windows, its clamps) then stands above the local
// terrain, as the simulator rests vessels on it. An older simulator, or one that
// has no altitude for the vessel, leaves the altitude above the mean sphere.
vessel_altitude altitude_of(VESSEL& v, OBJHANDLE vessel) {
    const double above_sphere = v.GetAltitude();
    double above_ground = 0;
    if (plugin.ground_altitude && plugin.ground_altitude(vessel, ALTMODE_GROUND, &above_ground))
        return vessel_altitude{above_ground, above_sphere - above_ground};
    return vessel_altitude{above_sphere, 0};
}

// The rest of the maincall record: position, altitude, heading, the planet centre
// in the vessel's frame and the class points in the global frame.
void describe_for_maincall(VESSEL& v, OBJHANDLE vessel, OBJHANDLE planet, const VECTOR3 class_points[3],
                           double altitude, maincalltyp& mc) {
    double radius = 0;
    v.GetEquPos(mc.lon, mc.lat, radius);
    mc.alt = altitude;
    oapiGetHeading(vessel, &mc.heading);
    VECTOR3 planet_global{}, planet_local{};
    oapiGetGlobalPos(planet, &planet_global);
    v.Global2Local(planet_global, planet_local);
    mc.pcentre = to_record(planet_local);
    VECTOR3 vessel_global{};
    v.GetGlobalPos(vessel_global);
    for (int k = 0; k < 3; ++k) {
        VECTOR3 g{};
        v.Local2Global(class_points[k], g);
        mc.tdglobal[k] = v3typ{g.x - vessel_global.x, g.y - vessel_global.y, g.z - vessel_global.z};
    }
    mc.vhandle = reinterpret_cast<vhandletyp>(v.GetHandle());  // whole: on x64 two vessels may share the low 32 bits
}

// The answer's points and size given to the vessel; the camera is put back at the
// distance it had, since a new size moves it.
void apply_answer(VESSEL& v, const VECTOR3 points[3], double new_size) {
    double before = oapiCameraTargetDist();
    v.SetTouchdownPoints(points[0], points[1], points[2]);
    v.SetSize(new_size);
    double after = oapiCameraTargetDist();
    oapiCameraScaleDist(before / after);
}

void handle_vessel(int index) {
    OBJHANDLE vessel = oapiGetVesselByIndex(index);
    VESSEL& v = *oapiGetVesselInterface(vessel);
    OBJHANDLE planet = v.GetSurfaceRef();

    setfortyp sf{};
    maincalltyp mc{};
    describe_for_setfor(v, planet, sf, mc);
    note_planet(planet, mc.pname);  // before maincall, which may ask about its ground
    const tdsettyp* class_answer = plugin.setfor(&sf);
    VECTOR3 class_points[3];
    for (int k = 0; k < 3; ++k) class_points[k] = from_record(class_answer->td[k]);
    const vessel_altitude altitude = altitude_of(v, vessel);
    describe_for_maincall(v, vessel, planet, class_points, altitude.engine, mc);
    mainrestyp answer;
    memcpy(&answer, plugin.maincall(&mc), sizeof answer);

    if (answer.status != contact_status::unknown) {
        VECTOR3 points[3];
        for (int k = 0; k < 3; ++k) points[k] = from_record(answer.td[k]);
        if (vessel == oapiGetFocusObject()) {
            plugin.page_elevation = answer.restalt + altitude.elevation;
            plugin.page_heading = mc.heading;
            plugin.page_cog_elevation = answer.cogelev;
        }
        if (answer.status == contact_status::new_points || plugin.save_mode) apply_answer(v, points, answer.newsize);
    }
    plugin.step_tests += answer.tests;
    plugin.step_patches = answer.patches;
}

}  // namespace

void run_step() {
    plugin.step_tests = 0;
    plugin.step_patches = 0;
    // Without setfor or maincall no vessel can be described to the engine.
    if (!plugin.setfor || !plugin.maincall) return;
    int count = static_cast<int>(oapiGetVesselCount());
    for (int i = 0; i < count; ++i) handle_vessel(i);
}

}  // namespace quarvel
