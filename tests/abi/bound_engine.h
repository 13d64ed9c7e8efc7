// A scratch simulator folder holding a copy of the built engine in its dravost
// folder, and the engine bound from there by name as the plug-in binds it: the
// fixture the tests of the engine's exports start from.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "dravost/engine_contract.h"
#include "dynamic_library.h"
#include "simfolder.h"

class BoundEngine : public ::testing::Test {
  protected:
    std::filesystem::path built = std::filesystem::current_path() / "dravost" / DRAVOST_LIBRARY_FILE;
    simfolder sim;
    void* lib = nullptr;
    initqv_fn initqv = nullptr;
    setfor_fn setfor = nullptr;
    maincall_fn maincall = nullptr;

    void SetUp() override {
        std::filesystem::create_directories("dravost");
        std::filesystem::copy_file(built, std::filesystem::path("dravost") / DRAVOST_LIBRARY_FILE);
    }
    void TearDown() override {
        if (lib) library_close(lib);
    }
    // Opens the copy and binds initqv, setfor and maincall; fails the test when any
    // is missing.
    void bind_core() {
        lib = library_open(DRAVOST_LIBRARY_PATH);
        ASSERT_NE(lib, nullptr);
        bindone(initqv, "initqv");
        bindone(setfor, "setfor");
        bindone(maincall, "maincall");
    }
    template <class F> void bindone(F& f, const char* name) {
        f = reinterpret_cast<F>(library_entry(lib, name));
        ASSERT_NE(f, nullptr) << name;
    }
};
