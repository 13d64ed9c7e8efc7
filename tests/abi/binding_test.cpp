// The engine bound by name from "dravost\dravost.dll" (dravost/dravost.so on Linux),
// as the plug-in binds it: the entries exist under their plain names, answer through
// their records, and leave the caller's x87 control word as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "dynlib.h"
#include "fpu_control.h"
#include "records.h"
#include "simfolder.h"

namespace {

using initqv_fn = void(DRAVOST_CALL*)();
using setfor_fn = tdsettyp*(DRAVOST_CALL*)(const setfortyp*);
using maincall_fn = mainrestyp*(DRAVOST_CALL*)(const maincalltyp*);
using funcs_fn = void(DRAVOST_CALL*)(int32_t);
using regvessel_fn = int32_t(DRAVOST_CALL*)(uint32_t);
using settd_fn = int32_t(DRAVOST_CALL*)(uint32_t, v3typ, v3typ, v3typ, double);
using getatl_fn = double(DRAVOST_CALL*)(uint32_t);
using getelvloc_fn = double(DRAVOST_CALL*)(uint32_t, double, double, double);
using getabselvloc_fn = double(DRAVOST_CALL*)(const char*, double, double, double);
using getabsmaxelvloc_fn = double(DRAVOST_CALL*)(const char*, double, double);
using collisions_fn = int32_t(DRAVOST_CALL*)(uint32_t);

// The vessel query interface, bound by name as a vessel's own add-on binds it.
struct vsentries {
    regvessel_fn VSRegVessel = nullptr;
    settd_fn VSSetTouchdownPoints = nullptr;
    getatl_fn VSGetATL = nullptr;
    getelvloc_fn VSGetElvLoc = nullptr;
    getabselvloc_fn VSGetAbsElvLoc = nullptr;
    getabsmaxelvloc_fn VSGetAbsMaxElvLoc = nullptr;
    collisions_fn VSDisableCollisions = nullptr;
    collisions_fn VSEnableCollisions = nullptr;
};

constexpr double noanswer = -1e100;

// A scratch simulator folder holding a copy of the engine in its dravost folder.
class Binding : public ::testing::Test {
  protected:
    std::filesystem::path built = std::filesystem::current_path() / "dravost" / enginefile;
    simfolder sim;
    libhandle lib = nullptr;
    initqv_fn initqv = nullptr;
    setfor_fn setfor = nullptr;
    maincall_fn maincall = nullptr;
    funcs_fn funcs = nullptr;
    vsentries vs;

    void SetUp() override {
        std::filesystem::create_directories("dravost");
        std::filesystem::copy_file(built, std::filesystem::path("dravost") / enginefile);
    }
    void TearDown() override {
        if (lib) closelib(lib);
    }
    void bind() {
        lib = openlib(enginepath);
        ASSERT_NE(lib, nullptr);
        initqv = reinterpret_cast<initqv_fn>(libentry(lib, "initqv"));
        setfor = reinterpret_cast<setfor_fn>(libentry(lib, "setfor"));
        maincall = reinterpret_cast<maincall_fn>(libentry(lib, "maincall"));
        funcs = reinterpret_cast<funcs_fn>(libentry(lib, "funcs"));
        ASSERT_NE(initqv, nullptr);
        ASSERT_NE(setfor, nullptr);
        ASSERT_NE(maincall, nullptr);
        ASSERT_NE(funcs, nullptr);
        bindvs();
    }
    template <class F> void bindone(F& f, const char* name) {
        f = reinterpret_cast<F>(libentry(lib, name));
        ASSERT_NE(f, nullptr) << name;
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
    }
};

template <class R> void putname(R& rec, const char* planet, const char* cls) {
    std::strncpy(rec.pname, planet, qvnamelen);
    std::strncpy(rec.cname, cls, qvnamelen);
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
    EXPECT_EQ(maincall(&m)->status, 0);
    putname(m, "Earth", "ShuttleA");
    m.pcentre = v3typ{0, -6371000, 0};
    m.alt = 100;
    mainrestyp* r = maincall(&m);
    EXPECT_NE(r->status, 0);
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
    EXPECT_EQ(vs.VSGetATL(0x80000007u), noanswer);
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
    EXPECT_EQ(r->status, 1);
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
    EXPECT_EQ(r->status, 1);
    EXPECT_EQ(r->newsize, 10);
    EXPECT_EQ(r->td[2].y, -1.75);
    EXPECT_EQ(vs.VSGetATL(0x80000007u), noanswer);
    EXPECT_GE(vs.VSEnableCollisions(0x80000007u), 0);
    EXPECT_EQ(vs.VSDisableCollisions(8), -1);
    EXPECT_EQ(vs.VSEnableCollisions(8), -1);

    // No triangle tested in the vessel's last step: nothing to answer near it.
    EXPECT_EQ(vs.VSGetElvLoc(0x80000007u, 10, 0.1, 0.2), noanswer);
    EXPECT_EQ(vs.VSGetAbsElvLoc("Vesta", 10, 0.1, 0.2), 0);
    EXPECT_EQ(vs.VSGetAbsMaxElvLoc("Vesta", 0.1, 0.2), 0);
    EXPECT_EQ(vs.VSGetAbsElvLoc("Ceres", 10, 0.1, 0.2), noanswer);
    EXPECT_EQ(vs.VSGetAbsMaxElvLoc("vesta", 0.1, 0.2), noanswer);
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
    uint16_t aftervs[8];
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
    write_x87_control(before);

    EXPECT_EQ(afterinit, lowered);
    EXPECT_EQ(aftersetfor, lowered);
    EXPECT_EQ(aftermaincall, lowered);
    EXPECT_EQ(afterfuncs, lowered);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(aftervs[i], lowered) << "VS export " << i;
}

TEST_F(Binding, FuncsFiveEndsTheHostProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    bind();
    initqv();
    EXPECT_EXIT(funcs(5), ::testing::ExitedWithCode(0), "");
}

}  // namespace
