// Windows only: a settings file or manifest that exists but is held open without
// sharing by another program cannot be read; the panel then shows the error report
// and ends with exit code 1.
#include <windows.h>

#include "panel_fixture.h"

namespace {

// Holds a file open with no sharing for as long as it lives.
struct lockedfile {
    HANDLE h;
    explicit lockedfile(const std::filesystem::path& p)
        : h(CreateFileW(p.wstring().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~lockedfile() {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
    lockedfile(const lockedfile&) = delete;
    lockedfile& operator=(const lockedfile&) = delete;
};

}  // namespace

TEST_F(PanelTest, FileThatCannotBeReadEndsTheProgram) {
    sim.write("dravost/quarvel.cfg", "cfgdir = dravost\\\r\n");
    sim.write("dravost/earth/pad.cfg", "");
    sim.write("dravost/earth/manifest.qvres", "pad\r\n");
    for (const char* locked : {"dravost/quarvel.cfg", "dravost/earth/manifest.qvres"}) {
        SCOPED_TRACE(locked);
        lockedfile hold(sim.root / locked);
        ASSERT_NE(hold.h, INVALID_HANDLE_VALUE);
        start();
        EXPECT_EQ(mem.boxes, std::vector<std::string>{"Application Error: I/O error 32"});  // sharing violation
        EXPECT_EQ(mem.exitcode, 1);
        EXPECT_EQ(ui_listcount(pnl.ui.activelist), 0);  // the action stopped there
    }
}
