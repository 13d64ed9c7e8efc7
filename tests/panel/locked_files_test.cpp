// Windows only: a settings file or manifest that exists but is held open without
// sharing by another program cannot be read, and one marked read-only cannot be
// replaced; the panel then shows the error report and ends with exit code 1.
#include <windows.h>

#include "panel_fixture.h"

using namespace qvcontrol;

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
    sim.write(settings_file, "cfgdir = dravost\\\r\n");
    sim.write(definition_of("earth", "pad"), "");
    sim.write(manifest_of("earth"), "pad\r\n");
    for (const std::string& locked : {settings_file, manifest_of("earth")}) {
        SCOPED_TRACE(locked);
        lockedfile hold(at(locked));
        ASSERT_NE(hold.h, INVALID_HANDLE_VALUE);
        start();
        EXPECT_EQ(ui::window.boxes, std::vector<std::string>{"Application Error: I/O error 32"});  // sharing violation
        EXPECT_EQ(ui::window.exit_code, 1);
        EXPECT_EQ(ui::list_count(panel.controls.active_list), 0);  // the action stopped there
    }
}

TEST_F(PanelTest, ReadOnlyFileIsNotReplaced) {
    struct readonlycase {
        std::string file;
        const char* old;
        bool move;  // replaced by a move (the manifest), else by "Save"
    };
    const readonlycase cases[] = {
        {settings_file, "cfgdir = dravost\\\r\n", false},
        {manifest_of("earth"), "pad\r\n", true},
    };
    for (const readonlycase& c : cases) {
        SCOPED_TRACE(c.file);
        sim.write(settings_file, "cfgdir = dravost\\\r\n");
        sim.write(definition_of("earth", "pad"), "");
        sim.write(definition_of("earth", "hill"), "");
        sim.write(manifest_of("earth"), "pad\r\n");
        const std::wstring path = at(c.file).wstring();
        ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
        start();
        ui::click(c.move ? panel.controls.to_active : panel.controls.save);
        EXPECT_EQ(ui::window.boxes, std::vector<std::string>{"Application Error: File access denied"});
        EXPECT_EQ(ui::window.exit_code, 1);
        EXPECT_EQ(file(c.file), c.old);
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}
