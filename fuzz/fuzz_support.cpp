// The fuzz targets' shared helpers (see fuzz_support.h).
#include "fuzz_support.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Empty until enter_scratch_folder sets it, so remove_scratch then deletes nothing.
fs::path scratch_root;

// Leaves the folder before removing it, so the tree being deleted is not the working directory;
// errors land in ec and are ignored, so the exit handler cannot throw.
void remove_scratch() {
    std::error_code ec;
    fs::current_path(fs::temp_directory_path(), ec);
    if (!scratch_root.empty()) fs::remove_all(scratch_root, ec);
}

}  // namespace

std::string enter_scratch_folder() {
    // Process id plus clock stamp keeps folders of concurrent or repeated runs apart.
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    // A folder in memory where there is one: the targets write files on every input.
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    scratch_root = base /
                   ("qvfuzz-" + std::to_string(getpid()) + "-" + std::to_string(stamp));
    // Without an error code these calls throw on failure, before the exit handler is registered.
    fs::create_directories(scratch_root);
    fs::current_path(scratch_root);
    // Runs on normal exit only; std::abort in invariant_failed skips it and leaves the folder
    // behind.
    std::atexit(remove_scratch);
    return scratch_root.string();
}

void put_file(const std::string& relpath, const std::string& bytes) {
    fs::path p(relpath);
    if (p.has_parent_path()) fs::create_directories(p.parent_path());
    // Binary mode writes bytes as given with no newline translation, which the CR LF checks rely
    // on; trunc replaces any old content.
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void remove_path(const std::string& relpath) {
    std::error_code ec;
    // A missing path is not an error here.
    fs::remove_all(relpath, ec);
}

const char* const file_separator = "\n=====\n";

// Cuts at most parts-1 separators; the rest goes into the last part unsplit. With parts 2,
// "A\n=====\nB\n=====\nC" gives "A" and "B\n=====\nC"; with no separator there is one part, so the
// result is never empty.
std::vector<std::string> split_input(const uint8_t* data, size_t size, size_t parts) {
    std::string all(reinterpret_cast<const char*>(data), size);
    const std::string sep = file_separator;
    std::vector<std::string> out;
    size_t from = 0;
    while (out.size() + 1 < parts) {
        size_t at = all.find(sep, from);
        if (at == std::string::npos) break;
        out.push_back(all.substr(from, at - from));
        from = at + sep.size();
    }
    out.push_back(all.substr(from));
    return out;
}

void invariant_failed(const char* what, const char* file, int line) {
    std::fprintf(stderr, "\n*** invariant broken at %s:%d: %s\n", file, line, what);
    // Flushed before abort so the message is out before the process dies.
    std::fflush(stderr);
    std::abort();
}

void print_values(const char* what, const double* values, size_t count) {
    std::fprintf(stderr, "%s:", what);
    // %.17g prints enough digits to reproduce each double exactly.
    for (size_t i = 0; i < count; ++i) std::fprintf(stderr, " %.17g", values[i]);
    std::fprintf(stderr, "\n");
}

bool finite_all(const double* values, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (!std::isfinite(values[i])) return false;
    return true;
}

bool plausible_all(const double* values, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (!(std::fabs(values[i]) <= 1e100)) return false;
    return true;
}

void write_fixed_planet() {
    put_file("dravost/quarvel.cfg", "ugvspd = 0.5\r\nacceps = 0.01\r\naltlimit = 50000\r\n");
    put_file("dravost/Vesta/manifest.qvres", "pad\r\ndeck\r\nslope\r\n");
    put_file("dravost/Vesta/pad.cfg", "psa = -100\r\npea = 1000\r\nSCALE = 40, 3, 40\r\n!pstr(block)\r\n");
    put_file("dravost/Vesta/deck.cfg",
             "base-lon = 0.0001\r\npsa = 20\r\npea = 1000\r\nSCALE = 20, 30, 20\r\n!pstr(block)\r\n");
    put_file("dravost/Vesta/slope.cfg", "base-lat = -0.0001\r\npsa = -1e9\r\npea = 1e9\r\n"
                                        "!pstr\r\np0 = -20, -20, 0\r\np1 = 20, -20, 10\r\np2 = 0, 20, 5\r\n!pend\r\n");
    // Class "K" carries a deck and a ramp.
    put_file("dravost/Vessels/manifest.qvres", "deck\r\n");
    put_file("dravost/Vessels/deck.cfg", "class = K\r\npsa = -50\r\npea = 50\r\nSCALE = 20, 4, 30\r\n!pstr(block)\r\n"
                                         "SCALE = 1, 1, 1\r\n!pstr\r\np0 = -5, -15, 0\r\np1 = 5, -15, 0\r\np2 = 0, -25, 4\r\n!pend\r\n");
}
