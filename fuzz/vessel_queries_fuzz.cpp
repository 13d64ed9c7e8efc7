// Fuzz target: sequences of the vessel query interface (register, set points,
// disable and enable collisions, the three elevation queries, the height above
// terrain), contact steps of registered vessels and of carriers of class "K" at any
// pose (their records' planet centre and heading drawn like any number), a ground
// handed over and taken back, initqv and funcs in between. A
// model of the registrations says which calls must refuse (-1, or the no-answer
// value) and which must answer; answers for finite inputs of a vessel's magnitudes
// must be finite.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine_state.h"
#include "entries.h"
#include "fuzz_support.h"
#include "fuzz_values.h"
#include "vessel_api.h"

using namespace dravost;

namespace {

struct registration {
    vhandletyp handle;
    bool collide = true;
    bool tested = false;   // its last contact step made a triangle test
    bool cog_plausible = true;  // its COG elevation is a vessel's number
    bool atl_plausible = true;  // so were that and the place of its last contact step
};

struct model {
    bool ready = false;  // initqv has run
    bool planet_known = false;
    std::vector<registration> regs;
    // The record the engine uses for a handle: the last one registered for it.
    registration* find(vhandletyp h) {
        if (!ready) return nullptr;
        for (size_t i = regs.size(); i-- > 0;)
            if (regs[i].handle == h) return &regs[i];
        return nullptr;
    }
};

void answer_or_refuse(double got, bool must_refuse, bool finite_in, const char* what) {
    const bool ok = must_refuse ? got == no_answer : (!finite_in || std::isfinite(got));
    if (ok) return;
    std::fprintf(stderr, "%s answered %.17g where it %s\n", what, got,
                 must_refuse ? "must refuse" : "must answer a finite number");
    FUZZ_CHECK(false, what);
}

// The plug-in's setfor for a vessel of the class on Vesta, then its maincall record
// with a drawn handle and place, the planet centre straight below.
maincalltyp described_on_vesta(FuzzedDataProvider& in, model& m, const char* cls, double cogelev, double size) {
    setfortyp sf{};
    std::strcpy(sf.pname, "Vesta");
    std::strcpy(sf.cname, cls);
    sf.cogelev = cogelev;
    sf.vsize = size;
    sf.pradius = 263000;
    setfor(&sf);
    m.planet_known = true;
    maincalltyp mc{};
    std::strcpy(mc.pname, "Vesta");
    std::strcpy(mc.cname, cls);
    mc.vhandle = draw_handle(in);
    mc.lon = draw_angle(in);
    mc.lat = draw_angle(in);
    mc.alt = draw_double(in);
    mc.pcentre = v3typ{0, -(263000 + mc.alt), 0};
    return mc;
}

// What a contact step tells the model of a registered vessel, and what must hold of
// one whose collisions are off.
void note_contact(model& m, const maincalltyp& mc, const mainrestyp* r) {
    registration* reg = m.find(mc.vhandle);
    if (reg && reg->collide) {
        reg->tested = r->tests != 0;
        const double place[] = {mc.lon, mc.lat, mc.alt};
        reg->atl_plausible = reg->cog_plausible && plausible_all(place, 3);
    }
    if (reg && !reg->collide) FUZZ_CHECK(r->tests == 0, "a vessel with collisions off was tested");
}

// The plug-in's two calls for a vessel of class "Q" on Vesta at a drawn place.
void contact_step(FuzzedDataProvider& in, model& m) {
    const maincalltyp mc = described_on_vesta(in, m, "Q", 2, 10);
    const mainrestyp* r = maincall(&mc);
    FUZZ_CHECK(r->status == 1 || r->status == 2, "a known vessel got status 0");
    note_contact(m, mc, r);
}

// A ground that answers what the last input said, for a planet of any name.
double ground_answer = 0;
double DRAVOST_CALL drawn_ground(const char*, double, double) { return ground_answer; }

// A carrier of class "K" described as the plug-in does, at a drawn place, turned by
// a drawn planet centre and heading. A carrier is a vessel too: its own answer
// holds what every answer holds.
void carrier_step(FuzzedDataProvider& in, model& m) {
    maincalltyp mc = described_on_vesta(in, m, "K", 3, 30);
    if (in.ConsumeBool()) mc.pcentre = draw_point(in);
    mc.heading = draw_double(in);
    const mainrestyp* r = maincall(&mc);
    FUZZ_CHECK(r->status == 1 || r->status == 2, "a known carrier got status 0");
    const double place[] = {mc.lon, mc.lat, mc.alt, mc.pcentre.x, mc.pcentre.y, mc.pcentre.z};
    // A registered handle's points are its registration's, which may be any numbers.
    if (plausible_all(place, 6) && !m.find(mc.vhandle)) {
        const double out[] = {r->td[0].x, r->td[0].y, r->td[0].z, r->td[1].x, r->td[1].y, r->td[1].z,
                              r->td[2].x, r->td[2].y, r->td[2].z, r->restalt, r->newsize};
        if (!finite_all(out, 11)) {
            print_values("the carrier's place, centre and answer", place, 6);
            print_values("answer", out, 11);
            FUZZ_CHECK(false, "a carrier's answer is not finite");
        }
    }
    note_contact(m, mc, r);
}

void step(FuzzedDataProvider& in, model& m) {
    switch (in.ConsumeIntegral<uint8_t>() % 13) {
    case 0:
        initqv();
        m.ready = true;
        m.planet_known = false;
        break;
    case 1: {
        const vhandletyp h = draw_handle(in);
        const int32_t got = VSRegVessel(h);
        if (m.ready) {
            FUZZ_CHECK(got >= 0, "VSRegVessel refused after initqv");
            m.regs.push_back(registration{h});
        }
        break;
    }
    case 2: {
        const vhandletyp h = draw_handle(in);
        const v3typ p1 = draw_point(in), p2 = draw_point(in), p3 = draw_point(in);
        const double cog = draw_double(in);
        registration* reg = m.find(h);
        FUZZ_CHECK((VSSetTouchdownPoints(h, p1, p2, p3, cog) == -1) == (reg == nullptr),
                   "VSSetTouchdownPoints: -1 does not mean an unregistered handle");
        // The next contact step's height above terrain uses the COG elevation.
        if (reg) reg->cog_plausible = plausible_all(&cog, 1);
        break;
    }
    case 3:
    case 4: {
        const vhandletyp h = draw_handle(in);
        const bool on = in.ConsumeBool();
        registration* reg = m.find(h);
        const int32_t got = on ? VSEnableCollisions(h) : VSDisableCollisions(h);
        FUZZ_CHECK((got == -1) == (reg == nullptr) && got >= -1, "collisions: -1 does not mean an unregistered handle");
        if (reg) reg->collide = on;
        break;
    }
    case 5: {
        const vhandletyp h = draw_handle(in);
        const registration* reg = m.find(h);
        const bool refuse = !reg || !reg->collide || !reg->tested;
        answer_or_refuse(VSGetATL(h), refuse, reg && reg->atl_plausible, "VSGetATL");
        break;
    }
    case 6: {
        const vhandletyp h = draw_handle(in);
        const double alt = draw_double(in), lat = draw_angle(in), lon = draw_angle(in);
        const registration* reg = m.find(h);
        const double got = VSGetElvLoc(h, alt, lat, lon);
        // A vessel tested before the last initqv may name a planet that is gone.
        if (!reg || !reg->collide || !reg->tested) FUZZ_CHECK(got == no_answer, "VSGetElvLoc answered a refused vessel");
        else if (const double place[] = {alt, lat, lon}; plausible_all(place, 3))
            FUZZ_CHECK(got == no_answer || std::isfinite(got), "VSGetElvLoc is not finite");
        break;
    }
    case 7:
    case 8: {
        char name[qvnamelen + 1];
        draw_name(in, name);
        name[qvnamelen] = 0;
        const bool known = m.ready && m.planet_known && std::strcmp(name, "Vesta") == 0;
        const double alt = draw_double(in), lat = draw_angle(in), lon = draw_angle(in);
        const bool max = in.ConsumeBool();
        const double got = max ? VSGetAbsMaxElvLoc(name, lat, lon) : VSGetAbsElvLoc(name, alt, lat, lon);
        const double place[] = {lat, lon, max ? 0 : alt};
        const bool finite_in = plausible_all(place, 3);
        answer_or_refuse(got, !known, finite_in, "VSGetAbsElvLoc / VSGetAbsMaxElvLoc");
        break;
    }
    case 9:
        if (m.ready) contact_step(in, m);
        break;
    case 10:
        if (m.ready) carrier_step(in, m);
        break;
    case 11:
        // The ground of a body: a number of a vessel's magnitudes (the engine takes a
        // ground that is not a number as none).
        ground_answer = draw_double(in);
        if (!std::isnan(ground_answer) && !plausible_all(&ground_answer, 1)) ground_answer = 0;
        VSSetGround(in.ConsumeBool() ? drawn_ground : nullptr);
        break;
    default: {
        int32_t code = in.ConsumeIntegral<int32_t>();
        if (code == funcs_quit_code) code = 0;  // 5 ends the process by design
        funcs(code);
    }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enter_scratch_folder();
    write_fixed_planet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    release_engine(eng);  // as a freshly loaded library: not initialised, nothing registered, no ground
    model m;
    while (in.remaining_bytes() > 0) step(in, m);
    return 0;
}
