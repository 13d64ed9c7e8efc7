// The engine bound by name from "dravost\dravost.dll" (dravost/dravost.so on Linux),
// as the plug-in binds it: the entries exist under their plain names, answer through
// their records, call the ground function handed to them, and leave the caller's
// x87 control word as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bound_engine.h"
#include "dravost/engine_contract.h"
#include "dravost/fpu_control.h"
#include "dynamic_library.h"
#include "simfolder.h"

namespace {

// The vessel query interface, bound by name as a vessel's own add-on binds it.
struct vsentries {
    VSRegVessel_fn VSRegVessel = nullptr;
    VSSetTouchdownPoints_fn VSSetTouchdownPoints = nullptr;
    VSGetATL_fn VSGetATL = nullptr;
    VSGetElvLoc_fn VSGetElvLoc = nullptr;
    VSGetAbsElvLoc_fn VSGetAbsElvLoc = nullptr;
    VSGetAbsMaxElvLoc_fn VSGetAbsMaxElvLoc = nullptr;
    VSDisableCollisions_fn VSDisableCollisions = nullptr;
    VSEnableCollisions_fn VSEnableCollisions = nullptr;
    VSSetGround_fn VSSetGround = nullptr;
};

// The engine bound by name, with its vessel query interface.
class Binding : public BoundEngine {
  protected:
    funcs_fn funcs = nullptr;
    vsentries vs;

    void bind() {
        bind_core();
        if (HasFatalFailure()) return;
        bindone(funcs, "funcs");
        bindvs();
    }
    void bindvs() {
        bindone(vs.VSRegVessel, "VSRegVessel");
        bindone(vs.VSSetTouchdownPoints, "VSSetTouchdownPoints");
        bindone(vs.VSGetATL, "VSGetATL");
        bindone(vs.VSGetElvLoc, "VSGetElvLoc");
        bindone(vs.VSGetAbsElvLoc, "VSGetAbsElvLoc");
        bindone(vs.VSGetAbsMaxElvLoc, "VSGetAbsMaxElvLoc");
        bindone(vs.VSDisableCollisions, "VSDisableCollisions");
        bindone(vs.VSEnableCollisions, "VSEnableCollisions");
        bindone(vs.VSSetGround, "VSSetGround");
    }
};

template <class R> void putname(R& rec, const char* planet, const char* cls) {
    std::memcpy(rec.pname, planet, std::min<size_t>(std::strlen(planet), qvnamelen));
    std::memcpy(rec.cname, cls, std::min<size_t>(std::strlen(cls), qvnamelen));
}

TEST_F(Binding, EntriesAnswerThroughTheirRecords) {
    sim.write("dravost\\quarvel.cfg", "acceps = 0.5\n");
    bind();
    initqv();

    setfortyp s{};
    putname(s, "Earth", "ShuttleA");
    s.cogelev = 1.25;
    s.vsize = 12;
    s.pradius = 6371000;
    tdsettyp* td = setfor(&s);
    EXPECT_EQ(td->td[0].x, 0);
    EXPECT_EQ(td->td[0].y, -1.25);
    EXPECT_EQ(td->td[0].z, 12);
    EXPECT_EQ(td->td[1].x, -3.5);
    EXPECT_EQ(td->td[2].z, -3.0);

    maincalltyp m{};
    putname(m, "Mars", "ShuttleA");
    EXPECT_EQ(maincall(&m)->status, contact_status::unknown);
    putname(m, "Earth", "ShuttleA");
    m.pcentre = v3typ{0, -6371000, 0};
    m.alt = 100;
    mainrestyp* r = maincall(&m);
    EXPECT_NE(r->status, contact_status::unknown);
    EXPECT_EQ(r->tests, 0);
    funcs(0);
}

// Points passed by value arrive in their order with the COG elevation after them:
// the contact step answers a registered vessel over a planet without surfaces with
// exactly the points it was given.
TEST_F(Binding, VesselQueryInterfaceAnswersThroughTheBinding) {
    bind();
    EXPECT_EQ(vs.VSRegVessel(0x80000007u), -1);  // before initqv: nothing registered
    initqv();
    EXPECT_EQ(vs.VSGetATL(0x80000007u), no_answer);
    EXPECT_EQ(vs.VSRegVessel(0x80000007u), 0);
    EXPECT_EQ(vs.VSSetTouchdownPoints(0x80000007u, v3typ{0.25, -1.5, 7.75}, v3typ{-3.25, -1.5, -2.5},
                                      v3typ{3.5, -1.75, -2.25}, 1.5),
              0);
    EXPECT_EQ(vs.VSSetTouchdownPoints(8, v3typ{}, v3typ{}, v3typ{}, 0), -1);

    setfortyp s{};
    putname(s, "Vesta", "X");
    s.cogelev = 2;
    s.vsize = 10;
    s.pradius = 262700;
    setfor(&s);
    maincalltyp m{};
    putname(m, "Vesta", "X");
    m.vhandle = 0x80000007u;
    m.alt = 1.5;
    m.pcentre = v3typ{0, -262701.5, 0};
    mainrestyp* r = maincall(&m);
    EXPECT_EQ(r->status, contact_status::unchanged);
    EXPECT_EQ(r->cogelev, 1.5);
    const v3typ expected[3] = {{0.25, -1.5, 7.75}, {-3.25, -1.5, -2.5}, {3.5, -1.75, -2.25}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(r->td[k].x, expected[k].x) << k;
        EXPECT_EQ(r->td[k].y, expected[k].y) << k;
        EXPECT_EQ(r->td[k].z, expected[k].z) << k;
    }

    EXPECT_GE(vs.VSDisableCollisions(0x80000007u), 0);
    m.alt = 100;
    r = maincall(&m);
    EXPECT_EQ(r->status, contact_status::unchanged);
    EXPECT_EQ(r->newsize, 10);
    EXPECT_EQ(r->td[2].y, -1.75);
    EXPECT_EQ(vs.VSGetATL(0x80000007u), no_answer);
    EXPECT_GE(vs.VSEnableCollisions(0x80000007u), 0);
    EXPECT_EQ(vs.VSDisableCollisions(8), -1);
    EXPECT_EQ(vs.VSEnableCollisions(8), -1);

    // No triangle tested in the vessel's last step: nothing to answer near it.
    EXPECT_EQ(vs.VSGetElvLoc(0x80000007u, 10, 0.1, 0.2), no_answer);
    EXPECT_EQ(vs.VSGetAbsElvLoc("Vesta", 10, 0.1, 0.2), 0);
    EXPECT_EQ(vs.VSGetAbsMaxElvLoc("Vesta", 0.1, 0.2), 0);
    EXPECT_EQ(vs.VSGetAbsElvLoc("Ceres", 10, 0.1, 0.2), no_answer);
    EXPECT_EQ(vs.VSGetAbsMaxElvLoc("vesta", 0.1, 0.2), no_answer);
}

// The fixture planet Vesta: a block pad whose top lies 30 m above the sphere
// (vessels up to 54 m) and a deck 55 m up over it (vessels from 54 m), both at
// latitude 17.2 and longitude 28.6 degrees.
constexpr double vestaradius = 262700;
constexpr double degree = 3.14159265358979323846 / 180;
struct place {
    double lat, lon;
};
// A place given in metres north and east of the pad's centre.
place nearpad(double north, double east) {
    double lat = 17.2 * degree;
    return place{lat + north / vestaradius, 28.6 * degree + east / (vestaradius * std::cos(lat))};
}
const place onpad = nearpad(2, 3);  // off the diagonals of pad and deck
const place besidepad = nearpad(500, 500);

class FixtureBinding : public Binding {
  protected:
    void SetUp() override {
        Binding::SetUp();
        sim.copyfixture("contact");
    }
    // setfor for a class with COG elevation 2 and size 10 on Vesta.
    void describe(const char* cls) {
        setfortyp s{};
        putname(s, "Vesta", cls);
        s.cogelev = 2;
        s.vsize = 10;
        s.pradius = vestaradius;
        setfor(&s);
    }
    mainrestyp* step(const char* cls, vhandletyp handle, double alt, place at) {
        maincalltyp m{};
        putname(m, "Vesta", cls);
        m.vhandle = handle;
        m.lat = at.lat;
        m.lon = at.lon;
        m.alt = alt;
        m.pcentre = v3typ{0, -(vestaradius + alt), 0};
        return maincall(&m);
    }
};

// A class with COG elevation 2 and size 10 over the pad and the deck. Each case has
// a class of its own, so that no case sees another's stored points.
TEST_F(FixtureBinding, VesselsStandOnThePadAndTheDeck) {
    bind();
    initqv();
    struct row {
        const char* cls;
        double alt;
        place at;
        int32_t status;
        double restalt, newsize;
        int32_t tests;
        double lowered;  // how far the points moved down the vessel's y axis
    };
    const row rows[] = {
        {"well above the pad", 50, onpad, 1, 32, 10, 2, 0},
        {"within reach of the pad", 32.2, onpad, 2, 32, 40, 2, 30},
        {"pad 22 m above the points", 10, onpad, 2, 32, 18.5, 2, 8.5},
        {"on the deck", 57, onpad, 2, 57, 65, 2, 55},
        {"between both windows' edges", 54, onpad, 2, 57, 62.5, 4, 52.5},
        {"beside the pad", 2, besidepad, 1, 2, 10, 0, 0},
    };
    for (const row& r : rows) {
        describe(r.cls);
        mainrestyp* res = step(r.cls, 1, r.alt, r.at);
        EXPECT_EQ(res->status, r.status) << r.cls;
        EXPECT_EQ(res->restalt, r.restalt) << r.cls;
        EXPECT_EQ(res->newsize, r.newsize) << r.cls;
        EXPECT_EQ(res->cogelev, 2) << r.cls;
        EXPECT_EQ(res->tests, r.tests) << r.cls;
        EXPECT_EQ(res->patches, 4) << r.cls;
        EXPECT_EQ(res->td[0].x, 0) << r.cls;
        EXPECT_EQ(res->td[0].y, -2 - r.lowered) << r.cls;
        EXPECT_EQ(res->td[0].z, 10) << r.cls;
        EXPECT_EQ(res->td[1].y, -2 - r.lowered) << r.cls;
        EXPECT_EQ(res->td[2].x, 3.5) << r.cls;
    }
}

TEST_F(FixtureBinding, RegisteredVesselAndQueriesOverThePad) {
    bind();
    initqv();
    describe("X");
    const uint32_t h = 0x80000011u;
    EXPECT_EQ(vs.VSRegVessel(h), 0);
    EXPECT_EQ(vs.VSSetTouchdownPoints(h, v3typ{0, -1.5, 6}, v3typ{-2, -1.5, -2}, v3typ{2, -1.5, -2}, 1.5), 0);
    mainrestyp* res = step("X", h, 31.7, onpad);
    EXPECT_EQ(res->status, contact_status::new_points);
    EXPECT_EQ(res->cogelev, 1.5);
    EXPECT_EQ(res->restalt, 31.5);
    EXPECT_EQ(res->newsize, 40);
    EXPECT_EQ(res->td[0].y, -31.5);
    EXPECT_EQ(res->td[1].x, -2);
    EXPECT_EQ(res->td[2].z, -2);
    EXPECT_EQ(vs.VSGetATL(h), 31.7 - 31.5);
    EXPECT_EQ(vs.VSGetElvLoc(h, 20, onpad.lat, onpad.lon), 30);
    EXPECT_EQ(vs.VSGetElvLoc(h, 100, onpad.lat, onpad.lon), 55);
    EXPECT_EQ(vs.VSGetAbsElvLoc("Vesta", 20, onpad.lat, onpad.lon), 30);
    EXPECT_EQ(vs.VSGetAbsElvLoc("Vesta", 400, onpad.lat, onpad.lon), 0);
    EXPECT_EQ(vs.VSGetAbsMaxElvLoc("Vesta", onpad.lat, onpad.lon), 55);
    EXPECT_EQ(vs.VSGetAbsMaxElvLoc("Vesta", besidepad.lat, besidepad.lon), 0);
    vs.VSDisableCollisions(h);
    EXPECT_EQ(vs.VSGetATL(h), no_answer);
    res = step("X", h, 80, onpad);
    EXPECT_EQ(res->status, contact_status::unchanged);
    EXPECT_EQ(res->td[0].y, -31.5);
    EXPECT_EQ(res->newsize, 10);
}

#if UINTPTR_MAX > 0xFFFFFFFFu
// A 64-bit simulator's handles: two vessels whose handles are equal in their low 32
// bits are two vessels to the contact step and to every query. The first is
// registered with its collisions off; the second, unregistered, still gets its
// class's points; once both are registered, each answers its own height above the
// terrain.
TEST_F(FixtureBinding, HandlesEqualInTheirLow32BitsAreTwoVessels) {
    bind();
    initqv();
    describe("X");
    const vhandletyp first = 0x180000011u, second = 0x280000011u;
    ASSERT_EQ(static_cast<uint32_t>(first), static_cast<uint32_t>(second));
    EXPECT_GE(vs.VSRegVessel(first), 0);
    EXPECT_GE(vs.VSSetTouchdownPoints(first, v3typ{0, -1.5, 6}, v3typ{-2, -1.5, -2}, v3typ{2, -1.5, -2}, 1.5), 0);
    EXPECT_GE(vs.VSDisableCollisions(first), 0);

    mainrestyp* res = step("X", second, 31.7, onpad);
    EXPECT_EQ(res->status, contact_status::new_points);
    EXPECT_EQ(res->restalt, 32);  // the class's COG elevation, 2, over the pad's 30 m
    EXPECT_EQ(res->td[0].y, -32);  // the class's points, not the first's (-1.5 - 30)
    res = step("X", first, 31.7, onpad);
    EXPECT_EQ(res->status, contact_status::unchanged);
    EXPECT_EQ(res->td[0].y, -1.5);
    EXPECT_EQ(vs.VSGetATL(first), no_answer);
    EXPECT_EQ(vs.VSGetATL(second), no_answer);
    EXPECT_EQ(vs.VSSetTouchdownPoints(0x80000011u, v3typ{}, v3typ{}, v3typ{}, 0), -1);  // the low half alone

    EXPECT_GE(vs.VSRegVessel(second), 0);
    EXPECT_GE(vs.VSSetTouchdownPoints(second, v3typ{0, -1, 6}, v3typ{-2, -1, -2}, v3typ{2, -1, -2}, 1), 0);
    EXPECT_GE(vs.VSEnableCollisions(first), 0);
    step("X", first, 31.7, onpad);
    step("X", second, 40, onpad);
    EXPECT_EQ(vs.VSGetATL(first), 31.7 - (30 + 1.5));
    EXPECT_EQ(vs.VSGetATL(second), 40 - (30 + 1));
}
#endif

// The caller's x87 precision does not reach the engine: with rounding switched off
// (acceps 0), the surfaces loaded and the elevations found with the caller at 53-bit
// precision are the same to the last bit as at 64-bit.
TEST_F(FixtureBinding, LoweredCallerPrecisionChangesNoResult) {
    sim.write("dravost\\quarvel.cfg", "acceps = 0\n");
    bind();
    auto run = [&] {
        std::vector<double> out;
        initqv();
        describe("X");
        for (double north = -9; north <= 9; north += 1.5)
            for (double east = -9.25; east <= 9; east += 1.5) {
                place p = nearpad(north, east);
                out.push_back(vs.VSGetAbsElvLoc("Vesta", 20, p.lat, p.lon));
                out.push_back(vs.VSGetAbsMaxElvLoc("Vesta", p.lat, p.lon));
            }
        mainrestyp* res = step("X", 1, 32.2, onpad);
        for (const v3typ& v : res->td) out.insert(out.end(), {v.x, v.y, v.z});
        out.push_back(res->restalt);
        out.push_back(res->newsize);
        return out;
    };
    const std::vector<double> full = run();
    const uint16_t before = read_x87_control();
    write_x87_control(static_cast<uint16_t>((before & ~x87_precision_mask) | x87_precision_53));
    const std::vector<double> lowered = run();
    write_x87_control(before);
    ASSERT_EQ(full.size(), lowered.size());
    for (size_t i = 0; i < full.size(); ++i) EXPECT_EQ(full[i], lowered[i]) << "result " << i;
    EXPECT_NE(full[0], 0);  // the grid lies over the surfaces
}

// The places a ground function handed to the engine was asked about.
struct ground_question {
    std::string planet;
    double lon, lat;
};
std::vector<ground_question> ground_questions;

// A ground 12.5 m above Vesta's mean sphere everywhere, and none elsewhere.
double DRAVOST_CALL recorded_ground(const char* planet, double lon, double lat) {
    ground_questions.push_back(ground_question{planet, lon, lat});
    return std::strcmp(planet, "Vesta") == 0 ? 12.5 : 0;
}

// The simulator's ground crosses the boundary both ways: the engine calls the
// function handed through VSSetGround with the planet's name and the place,
// longitude first, and stands a pad kept on the mean sphere by its answer; once it
// is handed none, it calls it no more and the ground is the sphere.
TEST_F(Binding, GroundHandedOverIsAskedAboutThePlaceAndUsed) {
    sim.write("dravost\\Vesta\\manifest.qvres", "pad\r\n");
    sim.write("dravost\\Vesta\\pad.cfg", "base-lat = 17.2\r\nbase-lon = 28.6\r\n!sphere\r\npsa = -100\r\npea = 100\r\n"
                                         "SCALE = 20, 30, 20\r\n!pstr(block)\r\n");
    bind();
    initqv();
    setfortyp s{};
    putname(s, "Vesta", "X");
    s.pradius = vestaradius;
    setfor(&s);
    ground_questions.clear();
    vs.VSSetGround(recorded_ground);
    const place at = nearpad(2, 3);
    // Asked 7.5 m above the ground, 20 m above the sphere: the pad's top, 30 m above
    // the sphere, lies 17.5 m above the ground there.
    EXPECT_NEAR(vs.VSGetAbsElvLoc("Vesta", 20 - 12.5, at.lat, at.lon), 30 - 12.5, 0.01);
    ASSERT_FALSE(ground_questions.empty());
    for (const ground_question& q : ground_questions) {
        EXPECT_EQ(q.planet, "Vesta");
        EXPECT_NEAR(q.lon, at.lon, 1e-6);
        EXPECT_NEAR(q.lat, at.lat, 1e-6);
    }
    vs.VSSetGround(nullptr);
    const size_t asked = ground_questions.size();
    EXPECT_NEAR(vs.VSGetAbsElvLoc("Vesta", 20, at.lat, at.lon), 30, 0.01);
    EXPECT_EQ(ground_questions.size(), asked);
}

TEST_F(Binding, CallersControlWordIsRestored) {
    bind();
    uint16_t before = read_x87_control();
    // 53-bit precision and rounding toward zero, as a 3-D driver might leave it.
    auto lowered = static_cast<uint16_t>((before & ~(x87_precision_mask | x87_rounding_mask)) |
                                         x87_precision_53 | 0x0C00);
    write_x87_control(lowered);
    initqv();
    uint16_t afterinit = read_x87_control();
    setfortyp s{};
    putname(s, "Earth", "X");
    s.pradius = 1000;
    setfor(&s);
    uint16_t aftersetfor = read_x87_control();
    maincalltyp m{};
    putname(m, "Earth", "X");
    maincall(&m);
    uint16_t aftermaincall = read_x87_control();
    funcs(1);
    uint16_t afterfuncs = read_x87_control();
    // Each VS export, with the word read back after it.
    uint16_t aftervs[9];
    vs.VSRegVessel(3);
    aftervs[0] = read_x87_control();
    vs.VSSetTouchdownPoints(3, v3typ{0, -1, 1}, v3typ{-1, -1, -1}, v3typ{1, -1, -1}, 1);
    aftervs[1] = read_x87_control();
    vs.VSGetATL(3);
    aftervs[2] = read_x87_control();
    vs.VSGetElvLoc(3, 0, 0, 0);
    aftervs[3] = read_x87_control();
    vs.VSGetAbsElvLoc("Earth", 0, 0, 0);
    aftervs[4] = read_x87_control();
    vs.VSGetAbsMaxElvLoc("Earth", 0, 0);
    aftervs[5] = read_x87_control();
    vs.VSDisableCollisions(3);
    aftervs[6] = read_x87_control();
    vs.VSEnableCollisions(3);
    aftervs[7] = read_x87_control();
    vs.VSSetGround(nullptr);
    aftervs[8] = read_x87_control();
    write_x87_control(before);

    EXPECT_EQ(afterinit, lowered);
    EXPECT_EQ(aftersetfor, lowered);
    EXPECT_EQ(aftermaincall, lowered);
    EXPECT_EQ(afterfuncs, lowered);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(aftervs[i], lowered) << "VS export " << i;
}

TEST_F(Binding, FuncsFiveEndsTheHostProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    bind();
    initqv();
    EXPECT_EXIT(funcs(funcs_quit_code), ::testing::ExitedWithCode(0), "");
}

}  // namespace
