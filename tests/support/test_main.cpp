// Test main: every engine export runs with the x87 unit at 64-bit precision, so the
// tests that call engine modules directly run that way too (Wine starts a process
// at 53-bit, like Windows).
#include <gtest/gtest.h>

#include "dravost/fpu_control.h"

int main(int argc, char** argv) {
    write_x87_control(x87_extended_nearest(read_x87_control()));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
