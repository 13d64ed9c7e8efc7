// The panel when the settings file or a manifest cannot be replaced: a folder stands in
// its place, its folder is read-only, the file system is full, or the file may not
// grow. Each time the panel shows its error report, ends with exit code 1 and leaves
// what stood there before as it was, byte for byte, with no temporary file beside it.
// Read-only folders, a full file system and a size limit are made where the platform
// allows it (Linux); the folder in the file's place runs on both targets.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "panel_fixture.h"
#include "read_only_folder.h"

#if defined(__linux__)
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace qvcontrol;

namespace {

namespace fs = std::filesystem;

// Something that keeps a file from being replaced while it lives. `made` is false
// where this machine cannot make it.
struct obstacle {
    bool made = false;
    virtual ~obstacle() = default;
    // Runs the action that replaces the file while the obstacle is there.
    virtual void during(const std::function<void()>& action) { action(); }
};

// A folder (holding a file) where the file was.
struct folder_in_place : obstacle {
    explicit folder_in_place(const fs::path& file) {
        fs::remove(file);
        fs::create_directories(file);
        std::ofstream(file / "keep") << "kept";
        made = true;
    }
};

#if defined(__linux__)
// The file's folder made read-only (read_only_folder.h).
struct read_only : obstacle {
    read_only_folder folder;
    explicit read_only(const fs::path& file) : folder(file.parent_path()) { made = folder.made; }
};

// The process may not write files beyond a few bytes (RLIMIT_FSIZE): a write past
// the limit fails as on a full disk.
struct size_limit : obstacle {
    size_limit() { made = true; }
    void during(const std::function<void()>& action) override {
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit low = old;
        low.rlim_cur = 4;
        auto previous = signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
        setrlimit(RLIMIT_FSIZE, &low);
        action();
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, previous);
    }
};

// A small file system mounted over the engine folder and filled up (root only).
// The files the test wrote before are copied onto it first.
struct full_file_system : obstacle {
    fs::path at;
    explicit full_file_system(const fs::path& engine_folder) : at(engine_folder) {
        const fs::path keep = engine_folder.parent_path() / "dravost-before";
        fs::rename(engine_folder, keep);
        fs::create_directories(engine_folder);
        if (mount("tmpfs", at.c_str(), "tmpfs", 0, "size=64k") != 0) {
            fs::remove(engine_folder);
            fs::rename(keep, engine_folder);
            return;
        }
        fs::copy(keep, engine_folder, fs::copy_options::recursive);
        fs::remove_all(keep);
        std::ofstream fill(engine_folder / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (fill.write(block.data(), static_cast<std::streamsize>(block.size())) && fill.flush()) {}
        made = true;
    }
    ~full_file_system() override {
        if (made) umount2(at.c_str(), MNT_DETACH);
    }
};
#endif

struct failcase {
    const char* what;
    std::function<std::unique_ptr<obstacle>(const fs::path& file)> make;
    const char* message;
};

class ReplaceFailures : public PanelTest {
protected:
    // The engine folder as every case starts: settings, two surfaces, one active.
    void SetUp() override {
        fs::remove_all(at(DRAVOST_FOLDER));
        sim.write(settings_file, "cfgdir = dravost\\\r\nugvspd = 2\r\n");
        sim.write(definition_of("earth", "pad"), "");
        sim.write(definition_of("earth", "hill"), "");
        sim.write(manifest_of("earth"), "pad\r\n");
    }

    // What stands at a path: a file's bytes, or a folder's entries and their bytes.
    std::string state(const fs::path& p) const {
        if (!fs::is_directory(p)) return "file:" + slurp(p);
        std::string s = "folder:";
        for (const auto& e : fs::directory_iterator(p)) s += e.path().filename().string() + "=" + slurp(e.path()) + ";";
        return s;
    }

    // The file is replaced by Save (the settings file) or by a move (a manifest).
    void expect_refused(const failcase& c, const std::string& rel, bool by_save) {
        SCOPED_TRACE(std::string(c.what) + ", " + rel);
        const fs::path file = at(rel);
        std::unique_ptr<obstacle> o = c.make(file);
        if (!o->made) {
            std::cout << "[ skipped  ] " << c.what << ": not possible on this machine\n";
            return;
        }
        start();
        const std::string before = state(file);
        ASSERT_TRUE(ui::window.boxes.empty());
        o->during([&] {
            if (by_save) {
                ui::type_text(panel.controls.edit_boxes[0], "7");
                ui::click(panel.controls.save);
            } else {
                ui::click(panel.controls.to_active);
            }
        });
        EXPECT_EQ(ui::window.boxes, std::vector<std::string>{std::string("Application Error: ") + c.message});
        EXPECT_TRUE(ui::window.ended);
        EXPECT_EQ(ui::window.exit_code, 1);
        EXPECT_EQ(state(file), before);
        EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
    }
};

const failcase cases[] = {
    {"a folder in its place", [](const fs::path& f) { return std::make_unique<folder_in_place>(f); }, "File access denied"},
#if defined(__linux__)
    {"a read-only folder", [](const fs::path& f) { return std::make_unique<read_only>(f); }, "File access denied"},
    {"a file size limit", [](const fs::path&) { return std::make_unique<size_limit>(); }, "Disk full"},
#endif
};

}  // namespace

TEST_F(ReplaceFailures, SettingsFileIsKept) {
    for (const failcase& c : cases) {
        SetUp();
        expect_refused(c, settings_file, true);
    }
}

TEST_F(ReplaceFailures, ManifestIsKept) {
    for (const failcase& c : cases) {
        SetUp();
        expect_refused(c, manifest_of("earth"), false);
    }
}

#if defined(__linux__)
// A real full file system needs a mount, which only root may make.
TEST_F(ReplaceFailures, FullFileSystemKeepsBothFiles) {
    const failcase full = {"a full file system", [this](const fs::path&) {
                               return std::make_unique<full_file_system>(at(DRAVOST_FOLDER));
                           },
                           "Disk full"};
    expect_refused(full, settings_file, true);
    SetUp();
    expect_refused(full, manifest_of("earth"), false);
}
#endif
