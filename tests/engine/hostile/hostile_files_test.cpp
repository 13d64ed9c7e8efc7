// Hostile data files: a table of planet folders, each with the surfaces and patches it
// must give, loaded within memory bounded by the bytes the files hold, and leaving
// every export answering numbers. Counts near 2^31 in tiny files, negative counts,
// indices out of range, 10 MB lines, zero bytes and byte 26, numbers at the edges of
// the syntax, a manifest of 100000 names, folders where files are expected and the
// reverse, files that exist but cannot be read, brace comments that never close.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine_state.h"
#include "hostile_load.h"
#include "simfolder.h"

#if defined(_WIN32)
#include <windows.h>
#endif

using namespace dravost;

namespace {

namespace fs = std::filesystem;

const std::string manifest = "dravost\\H\\manifest.qvres";
// A surface whose triangles come from the mesh "m".
const std::string mesh_surface = "psa = -100\r\npea = 1000\r\nmesh = m\r\n";
// A 10 m square, 1 m up.
const std::string block = "psa = -100\r\npea = 1000\r\nSCALE = 10, 1, 10\r\n!pstr(block)\r\n";

struct filecase {
    const char* what;
    std::function<void(const simfolder&)> write;
    int surfaces;
    int patches;
};

// One surface "s" made of the mesh text.
std::function<void(const simfolder&)> mesh(std::string text) {
    return [text](const simfolder& sim) {
        sim.write(manifest, "s\r\n");
        sim.write("dravost\\H\\s.cfg", mesh_surface);
        sim.write("meshes\\m.msh", text);
    };
}

// One surface "s" with this definition text.
std::function<void(const simfolder&)> surface(std::string text) {
    return [text](const simfolder& sim) {
        sim.write(manifest, "s\r\n");
        sim.write("dravost\\H\\s.cfg", text);
    };
}

const std::string ten_mb(10u << 20, '7');

// A text with the zero bytes it is written with.
template <size_t N> std::string text(const char (&s)[N]) { return std::string(s, N - 1); }
const std::string three_vertices = "0 0 0\n1 0 0\n0 0 1\n";

// The bytes and the line ends of every file under a folder.
struct filesize {
    size_t bytes = 0, lines = 0;
};
filesize size_under(const fs::path& root) {
    filesize n;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        const std::string all = slurp(e.path());
        n.bytes += all.size();
        for (char ch : all) n.lines += ch == '\n';
    }
    return n;
}

TEST(HostileFiles, EachFolderGivesItsSurfacesWithinBoundedMemory) {
    const filecase cases[] = {
        // Counts the file does not live up to cost nothing.
        {"2^31-1 groups and vertices in a 70-byte mesh",
         mesh("GROUPS 2147483647\nGEOM 2147483647 2147483647\n" + three_vertices + "0 1 2\n"), 1, 0},
        {"2^31-1 triangles announced, two held", mesh("GROUPS 1\nGEOM 3 2147483647\n" + three_vertices + "0 1 2\n1 2 0\n"),
         1, 2},
        {"a group count past 2^31 wraps to a negative count", mesh("GROUPS 2147483648\nGEOM 3 1\n" + three_vertices + "0 1 2\n"),
         1, 0},
        {"4294967297 groups read as one", mesh("GROUPS 4294967297\nGEOM 3 1\n" + three_vertices + "0 1 2\n"), 1, 1},
        {"negative vertex and triangle counts", mesh("GROUPS 1\nGEOM -3 -1\n" + three_vertices + "0 1 2\n"), 1, 0},
        {"a negative vertex count leaves no vertex to name", mesh("GROUPS 1\nGEOM -3 1\n0 0 0\n"), 1, 0},
        {"indices out of range, one triangle good",
         mesh("GROUPS 1\nGEOM 3 6\n" + three_vertices +
              "2147483647 0 1\n-2147483648 0 1\n4294967295 1 2\n0 1 3\n$7fffffff 1 2\n0 1 2\n"),
         1, 1},
        // Lines of 10 MB.
        {"a vertex of 10 MB of digits is no number: its triangle goes",
         mesh("GROUPS 1\nGEOM 4 2\n" + ten_mb + " 0 0\n" + three_vertices + "0 1 2\n1 2 3\n"), 1, 1},
        {"a definition line of 10 MB", surface("; " + ten_mb + "\r\n" + block), 1, 2},
        {"an offset of 10 MB of digits places nothing", surface("x-off = " + ten_mb + "\r\n" + block), 1, 0},
        {"a manifest line of 10 MB names no file",
         [](const simfolder& sim) {
             sim.write(manifest, ten_mb + "\r\ns\r\n");
             sim.write("dravost\\H\\s.cfg", block);
         },
         1, 2},
        // Zero bytes and byte 26.
        {"zero bytes inside values", surface(text("psa = -100\0junk\r\npea = 10\0" "00\r\nSCALE = 10, 1, 10\r\n!pstr(block)\0\r\n!pstr(block)\r\n")),
         1, 2},
        {"a manifest name cut by a zero byte names no file",
         [](const simfolder& sim) {
             sim.write(manifest, text("s\0\r\nt\r\n"));
             sim.write("dravost\\H\\s", block);  // what the name would be without the zero byte
             sim.write("dravost\\H\\t.cfg", block);
         },
         1, 2},
        {"byte 26 ends the manifest and a definition file",
         [](const simfolder& sim) {
             sim.write(manifest, "s\r\n\x1at\r\n");
             sim.write("dravost\\H\\s.cfg", block + "\x1a!pstr(block)\r\n");
             sim.write("dravost\\H\\t.cfg", block);
         },
         1, 2},
        // Numbers at the edges of the syntax.
        {"a scale of 1e99999 places nothing", surface("SCALE = 1e99999, 1, 1\r\n!pstr(block)\r\n"), 1, 0},
        {"an offset of 0e99999 (not a number) places nothing", surface("x-off = 0e99999\r\n!pstr(block)\r\n"), 1, 0},
        {"a latitude of 400 digits places nothing", surface("base-lat = " + std::string(400, '9') + "\r\n!pstr(block)\r\n"),
         1, 0},
        {"-0, nan and inf read as numbers", surface("POS = -0, -0, -0\r\nbase-lon = -0\r\npsa = nan\r\npea = inf\r\n!pstr(block)\r\n"),
         1, 2},
        {"a fraction of 400 digits", surface("pea = 0." + std::string(399, '0') + "1\r\n!pstr(block)\r\n"), 1, 2},
        {"a triangle 1.5e154 m out, over the base point, places nothing",
         surface("!planet\r\n!pstr\r\np0 = 1.5e148, -1e144, -1e144\r\np1 = 1.5e148, 1e144, -1e144\r\n"
                 "p2 = 1.5e148, 0, 1e144\r\n!pend\r\n"),
         1, 0},
        // Many names.
        {"a manifest of 100000 names, two of them files",
         [](const simfolder& sim) {
             std::string names;
             for (int i = 0; i < 100000; ++i) names += "s" + std::to_string(i) + "\r\n";
             sim.write(manifest, names);
             sim.write("dravost\\H\\s7.cfg", block);
             sim.write("dravost\\H\\s99999.cfg", block);
         },
         2, 4},
        // Folders where files are expected, and the reverse.
        {"the manifest is a folder",
         [](const simfolder& sim) { fs::create_directories(sim.root / "dravost/H/manifest.qvres"); }, 0, 0},
        {"a definition file is a folder",
         [](const simfolder& sim) {
             sim.write(manifest, "s\r\nt\r\n");
             fs::create_directories(sim.root / "dravost/H/s.cfg");
             sim.write("dravost\\H\\t.cfg", block);
         },
         1, 2},
        {"the mesh is a folder",
         [](const simfolder& sim) {
             surface(mesh_surface + block)(sim);
             fs::create_directories(sim.root / "meshes/m.msh");
         },
         1, 2},
        {"the planet folder is a file", [](const simfolder& sim) { sim.write("dravost\\H", "s\r\n"); }, 0, 0},
        {"the mesh folder is a file",
         [](const simfolder& sim) {
             surface(mesh_surface + block)(sim);
             sim.write("meshes", "GROUPS 1\n");
         },
         1, 2},
        // A brace comment that never closes hides the rest of the file.
        {"a brace comment that never closes", surface(block + "{ never closed\r\n!pstr(block)\r\n"), 1, 2},
    };
    for (const filecase& c : cases) {
        simfolder sim;
        c.write(sim);
        const size_t held = load_hostile_planet();
        EXPECT_EQ(static_cast<int>(eng.tables.surfaces.size()), c.surfaces) << c.what;
        EXPECT_EQ(patch_count(eng), c.patches) << c.what;
        // The load holds a few copies of the text it reads and a small record per
        // line, never what the counts inside the files announce.
        const filesize files = size_under(sim.root);
        EXPECT_LE(held, 8 * files.bytes + 64 * files.lines + (64u << 10))
            << c.what << ": " << files.bytes << " bytes in " << files.lines << " lines";
        std::cout << "[ peak     ] " << c.what << ": " << held << " bytes held for " << files.bytes << " bytes in "
                  << files.lines << " lines\n";
        expect_finite_answers(c.what);
    }
}

// A file that exists but cannot be read: on Windows one held open without sharing by
// another handle; elsewhere the name leads to /proc/self/mem, which exists as a
// regular file and fails every read at its start (also for root).
struct unreadable {
    bool made = false;
#if defined(_WIN32)
    HANDLE h = INVALID_HANDLE_VALUE;
    explicit unreadable(const fs::path& p) {
        h = CreateFileW(p.wstring().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        made = h != INVALID_HANDLE_VALUE;
    }
    ~unreadable() {
        if (made) CloseHandle(h);
    }
#else
    explicit unreadable(const fs::path& p) {
        std::error_code ec;
        if (!fs::is_regular_file("/proc/self/mem", ec)) return;
        fs::remove(p, ec);
        fs::create_symlink("/proc/self/mem", p, ec);
        made = !ec;
    }
#endif
    unreadable(const unreadable&) = delete;
    unreadable& operator=(const unreadable&) = delete;
};

TEST(HostileFiles, AFileThatCannotBeReadIsLeftOut) {
    struct lockcase {
        const char* what;
        const char* file;
        int surfaces;
        int patches;
    };
    const lockcase cases[] = {
        {"the manifest", "dravost/H/manifest.qvres", 0, 0},
        {"a definition file: a surface without patches", "dravost/H/s.cfg", 2, 2},
        {"the mesh: the surface keeps its other patches", "meshes/m.msh", 2, 4},
    };
    for (const lockcase& c : cases) {
        simfolder sim;
        sim.write(manifest, "s\r\nt\r\n");
        sim.write("dravost\\H\\s.cfg", mesh_surface + block);
        sim.write("dravost\\H\\t.cfg", block);
        sim.write("meshes\\m.msh", "GROUPS 1\nGEOM 3 1\n" + three_vertices + "0 1 2\n");
        unreadable lock(sim.root / c.file);
        if (!lock.made) GTEST_SKIP() << "no way to make a file unreadable here";
        load_hostile_planet();
        EXPECT_EQ(static_cast<int>(eng.tables.surfaces.size()), c.surfaces) << c.what;
        EXPECT_EQ(patch_count(eng), c.patches) << c.what;
        expect_finite_answers(c.what);
    }
}

}  // namespace
