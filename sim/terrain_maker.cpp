// qvterrain: writes the third sample world into a simulator main folder: a rolling
// terrain of about 100000 triangles on Mars (a mesh of 2 m cells, generated here
// rather than kept in the repository), the surface that uses it, and a scenario of
// 100 vessels rolling over it.
//   usage: qvterrain FOLDER
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "dravost/paths.h"
#include "file_system.h"
#include "io_errors.h"

namespace fs = std::filesystem;

namespace {

constexpr int cells = 224;        // per side: 2 * 224 * 224 = 100352 triangles
constexpr double cell = 2;        // metres
constexpr double radius = 3389500;  // Mars
constexpr double degree = 3.14159265358979323846 / 180;

const char* const planet = "Mars";
const char* const surface = "terrain";
const char* const mesh_name = "qvterrain";

// The height of the terrain at (x, y) metres from its centre: rolling hills.
double height(double x, double y) {
    return 6 + 2.5 * std::sin(x / 37) * std::cos(y / 29) + 1.2 * std::sin((x + 2 * y) / 13);
}

// Writes the file at the system path under the folder, making its folders first.
bool write(const std::string& root, const std::string& path, const std::string& text) {
    const std::string full = root + "\\" + path;
    make_folders(full.substr(0, full.rfind('\\')));
    return replace_file(full, text) == io_ok;
}

std::string mesh() {
    std::string m;
    char line[128];
    const int side = cells + 1;
    std::snprintf(line, sizeof line, "MSHX1\nGROUPS 1\nLABEL terrain\nGEOM %d %d ; rolling hills\n", side * side,
                  2 * cells * cells);
    m += line;
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) {
            double x = (i - cells / 2) * cell, y = (j - cells / 2) * cell;
            std::snprintf(line, sizeof line, "%.3f %.3f %.3f 0 1 0\n", x, height(x, y), y);
            m += line;
        }
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            int a = j * side + i, b = a + 1, c = a + side, d = c + 1;
            std::snprintf(line, sizeof line, "%d %d %d\n%d %d %d\n", a, c, d, a, d, b);
            m += line;
        }
    return m;
}

// 100 vessels on a 10 by 10 grid over the terrain, a little above it, rolling in
// ten directions at 1 to 3 m/s.
std::string scenario() {
    std::string s =
        "# 100 vessels roll over a terrain of about 100000 triangles on Mars (made by\n"
        "# qvterrain). Each stays on the rolling ground; the run reports the plug-in's\n"
        "# work per step.\n"
        "planet Mars 3389500  0 0 0  3.71\n\n"
        "# name      class      cog  size  lon  lat  alt  heading pitch bank speed\n";
    char line[200];
    for (int k = 0; k < 100; ++k) {
        double x = ((k % 10) - 4.5) * 36, y = ((k / 10) - 4.5) * 36;  // metres north and east
        double lat = -x / radius / degree, lon = y / radius / degree;
        std::snprintf(line, sizeof line, "vessel Rover%02d QVRover%d  1.5  6  %.12f %.12f %.2f %d 0 0 %.1f\n", k, k % 5,
                      lon, lat, height(x, y) + 2.5, (k * 37) % 360, 1.0 + (k % 3));
        s += line;
    }
    s += "\nfocus Rover00\ncamera 30\nsteps 100\ndt 0.1\nevery 100\n";
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qvterrain FOLDER\nWrites the terrain world into a simulator main folder.\n");
        return 2;
    }
    const std::string root = argv[1];
    const std::string planet_folder = dravost::planet_folder(planet);
    const bool ok = write(root, dravost::mesh_path(mesh_name), mesh()) &&
                    write(root, dravost::manifest_path(planet_folder), std::string(surface) + "\r\n") &&
                    write(root, dravost::definition_path(planet_folder, surface),
                          "; Rolling terrain at 0 N 0 E: 448 m square, 100352 triangles (qvterrain).\r\n"
                          "base-lon = 0\r\nbase-lat = 0\r\npsa = -100\r\npea = 1000\r\nmesh = " +
                              std::string(mesh_name) + "\r\n") &&
                    write(root, "scenarios\\terrain.scn", scenario());
    if (!ok) {
        std::fprintf(stderr, "qvterrain: cannot write into %s\n", root.c_str());
        return 1;
    }
    // The folder named in full: "into ." says nothing to someone reading a log. The
    // path is only tidied here (no file access): "x/." gives "x".
    const std::string full = absolute_path(root);
    fs::path shown = fs::path(full).lexically_normal();
    if (shown.has_relative_path() && !shown.has_filename()) shown = shown.parent_path();  // "x/." gave "x/"
    std::printf("qvterrain: wrote the Mars terrain world (100352 triangles) into %s\n",
                (full.empty() ? root : shown.string()).c_str());
    return 0;
}
