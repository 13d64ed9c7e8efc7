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
    write_x87_control(before);

    EXPECT_EQ(afterinit, lowered);
    EXPECT_EQ(aftersetfor, lowered);
    EXPECT_EQ(aftermaincall, lowered);
    EXPECT_EQ(afterfuncs, lowered);
}

TEST_F(Binding, FuncsFiveEndsTheHostProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    bind();
    initqv();
    EXPECT_EXIT(funcs(5), ::testing::ExitedWithCode(0), "");
}

}  // namespace
