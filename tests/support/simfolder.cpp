// Scratch simulator folders for tests (see simfolder.h).
#include "simfolder.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>

#include "system_path.h"

namespace fs = std::filesystem;

simfolder::simfolder() {
    // The steady-clock tick count alone could repeat between two folders made in one tick; the
    // shared counter keeps their names apart.
    static std::atomic<int> serial{0};
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    root = fs::temp_directory_path() /
           ("qvtest-" + std::to_string(stamp) + "-" + std::to_string(serial++));
    fs::create_directories(root);
    previous = fs::current_path();
    fs::current_path(root);
}

// Leaves the folder before removing it, and uses the error_code overloads so the destructor throws
// nothing.
simfolder::~simfolder() {
    std::error_code ec;
    fs::current_path(previous, ec);
    fs::remove_all(root, ec);
}

void simfolder::write(const std::string& relpath, const std::string& bytes) const {
    fs::path p = root / system_path(relpath);
    // The ofstream does not create folders, so the parents come first; trunc replaces any earlier
    // content.
    fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << bytes;
}

void simfolder::copyfixture(const std::string& name) const {
    fs::copy(fs::path(QV_FIXTURES) / name, root, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::string slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    // Copying the whole buffer in binary mode returns the bytes unchanged.
    s << f.rdbuf();
    return s.str();
}
