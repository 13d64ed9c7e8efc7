// A terrain of four million triangles, loaded by the engine bound by name as the
// simulator's process loads it (initqv, then setfor for the planet), answers at
// hundreds of places exactly what a planet made of only the terrain's triangles
// around those places answers, and what the geometry says; loaded again in the same
// process, it answers the same. Built for 32-bit Windows it runs in the address
// space the simulator's x86 process has.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bound_engine.h"
#include "dravost/engine_contract.h"
#include "dynamic_library.h"
#include "simfolder.h"
#include "terrain_grid.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

constexpr terrain_grid grid{2000, 1000};  // 2 km by 1 km, 4,000,000 triangles
constexpr int bad_lines = 2;              // triangle lines naming no vertex, which the loader skips
constexpr double radius = 1737400;
constexpr double pi = 3.14159265358979323846;
constexpr double base_lat = 12.5 * (pi / 180), base_lon = -33.25 * (pi / 180);
constexpr double cos_base_lat = 0.97629600711993336;  // cos 12.5°: only to spread the places
constexpr int place_count = 400;
constexpr int neighbourhood = 3;  // cells around a place's cell that its piece holds

// A place to ask about, and about where it lies on the terrain (x and y of the
// surface frame, metres from the terrain's centre; within centimetres).
struct place {
    double lat, lon, alt;
    double x, y;
};

uint64_t mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
double unit(uint64_t k) { return static_cast<double>(mix(k) >> 11) * 0x1p-53; }

// Places over the whole terrain and a little beyond each edge, at altitudes from
// below the ground to well above it. Only + - * / on doubles: the same places on
// every target.
std::vector<place> make_places() {
    std::vector<place> out;
    const double hx = grid.cols / 2.0, hy = grid.rows / 2.0;
    for (int k = 0; k < place_count; ++k) {
        place p{};
        p.x = (unit(3 * k) * 2 - 1) * (hx + 2);
        p.y = (unit(3 * k + 1) * 2 - 1) * (hy + 2);
        if (k % 40 == 0) p.x = (k % 80 == 0 ? 1 : -1) * (hx + 0.5 + unit(3 * k));  // beyond the x edges
        p.alt = 1 + 12 * unit(3 * k + 2);
        // The surface frame's x points south, its y east.
        p.lat = base_lat - p.x / radius;
        p.lon = base_lon + p.y / (radius * cos_base_lat);
        out.push_back(p);
    }
    return out;
}

// The terrain's triangles in the cells around every place, in increasing order.
std::vector<int64_t> triangles_around(const std::vector<place>& places) {
    std::vector<int64_t> out;
    for (const place& p : places) {
        const auto ci = static_cast<int64_t>(std::floor(p.x + grid.cols / 2.0));
        const auto cj = static_cast<int64_t>(std::floor(p.y + grid.rows / 2.0));
        const int64_t n = neighbourhood;
        for (int64_t j = std::max<int64_t>(0, cj - n); j <= std::min<int64_t>(grid.rows - 1, cj + n); ++j)
            for (int64_t i = std::max<int64_t>(0, ci - n); i <= std::min<int64_t>(grid.cols - 1, ci + n); ++i) {
                out.push_back(2 * (j * grid.cols + i));
                out.push_back(2 * (j * grid.cols + i) + 1);
            }
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// The height above the mean sphere at which the radial line through the place
// crosses the terrain, from the grid's own heights; false where it misses it.
bool geometric_height(const place& p, double& height) {
    // The line's direction in the surface frame (x south, y east, z up from the
    // planet's centre), which sits at (0, 0, -radius) there.
    const double ux = std::cos(p.lat) * std::cos(p.lon), uy = std::cos(p.lat) * std::sin(p.lon), uz = std::sin(p.lat);
    const double w = ux * std::cos(base_lon) + uy * std::sin(base_lon);
    const double dy = -ux * std::sin(base_lon) + uy * std::cos(base_lon);
    const double dx = w * std::sin(base_lat) - uz * std::cos(base_lat);
    const double dz = w * std::cos(base_lat) + uz * std::sin(base_lat);
    double h = 5, x = 0, y = 0;
    for (int round = 0; round < 6; ++round) {
        const double t = (radius + h) / dz;
        x = t * dx, y = t * dy;
        const double gx = x + grid.cols / 2.0, gy = y + grid.rows / 2.0;
        if (!(gx >= 0 && gx < grid.cols && gy >= 0 && gy < grid.rows)) return false;
        const auto ci = static_cast<int32_t>(gx), cj = static_cast<int32_t>(gy);
        // The triangle of the cell that holds the point, by barycentric weights.
        for (int64_t tri = 2 * (int64_t{cj} * grid.cols + ci), end = tri + 2; tri < end; ++tri) {
            grid_vertex v[3];
            terrain_corners(grid, tri, v);
            double cx[3], cy[3], cz[3];
            for (int c = 0; c < 3; ++c) {
                cx[c] = v[c].i, cy[c] = v[c].j, cz[c] = static_cast<double>(terrain_height(v[c].i, v[c].j)) / 10000;
            }
            const double det = (cy[1] - cy[2]) * (cx[0] - cx[2]) + (cx[2] - cx[1]) * (cy[0] - cy[2]);
            const double a = ((cy[1] - cy[2]) * (gx - cx[2]) + (cx[2] - cx[1]) * (gy - cy[2])) / det;
            const double b = ((cy[2] - cy[0]) * (gx - cx[2]) + (cx[0] - cx[2]) * (gy - cy[2])) / det;
            if (a >= -1e-12 && b >= -1e-12 && a + b <= 1 + 1e-12) {
                h = a * cz[0] + b * cz[1] + (1 - a - b) * cz[2];
                break;
            }
        }
    }
    height = std::sqrt(x * x + y * y + (radius + h) * (radius + h)) - radius;
    return true;
}

// What the engine answers at one place: the two queries of the vessel interface
// and the contact step of an unregistered vessel of a class of its own.
struct answer {
    double elevation, highest;  // VSGetAbsElvLoc at the place's altitude, VSGetAbsMaxElvLoc
    mainrestyp step;
};
constexpr const char* field_names[] = {"elevation", "highest", "td0.x",   "td0.y",  "td0.z",   "td1.x",
                                       "td1.y",     "td1.z",   "td2.x",   "td2.y",  "td2.z",   "restalt",
                                       "newsize",   "cogelev", "status",  "tests"};
constexpr size_t field_count = sizeof field_names / sizeof field_names[0];
constexpr size_t height_fields = 14;  // the doubles; status and tests follow

void fields(const answer& a, double out[field_count]) {
    out[0] = a.elevation, out[1] = a.highest;
    for (int k = 0; k < 3; ++k) {
        out[2 + 3 * k] = a.step.td[k].x, out[3 + 3 * k] = a.step.td[k].y, out[4 + 3 * k] = a.step.td[k].z;
    }
    out[11] = a.step.restalt, out[12] = a.step.newsize, out[13] = a.step.cogelev;
    out[14] = a.step.status, out[15] = a.step.tests;
}

uint64_t bits(double v) {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// FNV-1a over the bit patterns of every place's heights.
uint64_t digest(const std::vector<answer>& answers) {
    uint64_t h = 0xCBF29CE484222325ull;
    double f[field_count];
    for (const answer& a : answers) {
        fields(a, f);
        for (size_t k = 0; k < height_fields; ++k) {
            const uint64_t b = bits(f[k]);
            for (int byte = 0; byte < 8; ++byte) h = (h ^ ((b >> (8 * byte)) & 0xFF)) * 0x100000001B3ull;
        }
    }
    return h;
}

// The heights the native engine answers here (printed by the test when they
// differ): every target must give the same bits.
constexpr uint64_t native_digest = 0xdbe8bcdf5781499dull;

double seconds_since(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// The process's memory as the loads leave it, for the log: on Windows the address
// space taken (of 2 GiB in a 32-bit program), on Linux what is resident and its peak.
std::string memory_now() {
#ifdef _WIN32
    MEMORYSTATUSEX ms{};
    ms.dwLength = sizeof ms;
    if (!GlobalMemoryStatusEx(&ms)) return "?";
    return std::to_string((ms.ullTotalVirtual - ms.ullAvailVirtual) >> 20) + " MiB of address space in use";
#else
    std::string status = slurp("/proc/self/status"), out;
    for (const char* key : {"VmRSS:", "VmHWM:"}) {
        const size_t at = status.find(key);
        if (at != std::string::npos) out += status.substr(at, status.find('\n', at) - at) + " ";
    }
    return out;
#endif
}

template <class R> void putname(R& rec, const char* planet, const char* cls) {
    std::memcpy(rec.pname, planet, std::min<size_t>(std::strlen(planet), qvnamelen));
    std::memcpy(rec.cname, cls, std::min<size_t>(std::strlen(cls), qvnamelen));
}

// The engine copied into a scratch simulator folder and bound by name, with the
// terrain's files written there.
class BigTerrain : public BoundEngine {
  protected:
    VSGetAbsElvLoc_fn elevation = nullptr;
    VSGetAbsMaxElvLoc_fn highest = nullptr;

    void bind() {
        bind_core();
        if (HasFatalFailure()) return;
        bindone(elevation, "VSGetAbsElvLoc");
        bindone(highest, "VSGetAbsMaxElvLoc");
    }
    // A surface of the planet taking its triangles from a mesh of the same name,
    // placed as the terrain is, with a vessel-altitude window around it.
    void add_surface(const std::string& planet, const std::string& mesh) const {
        sim.write("dravost\\" + planet + "\\manifest.qvres", mesh + "\r\n");
        sim.write("dravost\\" + planet + "\\" + mesh + ".cfg",
                  "base-lat = 12.5\r\nbase-lon = -33.25\r\npsa = -1000\r\npea = 1000\r\nmesh = " + mesh + "\r\n");
    }
    // setfor for a vessel class on the planet: the planet's surfaces load on the
    // first call that names it. Answers the engine's patch count after it.
    int32_t describe(const char* planet, const char* cls) {
        setfortyp s{};
        putname(s, planet, cls);
        s.cogelev = 2;
        s.vsize = 10;
        s.pradius = radius;
        setfor(&s);
        maincalltyp m{};
        putname(m, planet, "no such class");
        return maincall(&m)->patches;
    }
    std::vector<answer> ask(const char* planet, const char* cls, const std::vector<place>& places) {
        std::vector<answer> out;
        for (const place& p : places) {
            answer a{};
            a.elevation = elevation(planet, p.alt, p.lat, p.lon);
            a.highest = highest(planet, p.lat, p.lon);
            maincalltyp m{};
            putname(m, planet, cls);
            m.vhandle = 1;
            m.lat = p.lat;
            m.lon = p.lon;
            m.alt = p.alt;
            m.pcentre = v3typ{0, -(radius + p.alt), 0};
            a.step = *maincall(&m);
            out.push_back(a);
        }
        return out;
    }
};

// Every field of every place bit for bit; at most a few differences told.
void expect_same(const std::vector<answer>& got, const std::vector<answer>& want, const char* what) {
    ASSERT_EQ(got.size(), want.size());
    int told = 0;
    double g[field_count], w[field_count];
    for (size_t k = 0; k < got.size(); ++k) {
        fields(got[k], g);
        fields(want[k], w);
        for (size_t f = 0; f < field_count; ++f)
            if (bits(g[f]) != bits(w[f]) && told++ < 10)
                ADD_FAILURE() << what << ": place " << k << ", " << field_names[f] << ": " << g[f] << " instead of "
                              << w[f];
    }
    EXPECT_EQ(told, 0) << what << ": fields that differ";
}

TEST_F(BigTerrain, FourMillionTrianglesAnswerAsTheirPiecesAndAsTheGeometry) {
#if defined(_WIN32) && !defined(_WIN64)
    // The simulator's x86 process: 2 GiB of address space (no large-address flag).
    MEMORYSTATUSEX ms{};
    ms.dwLength = sizeof ms;
    ASSERT_TRUE(GlobalMemoryStatusEx(&ms));
    EXPECT_LE(ms.ullTotalVirtual, 2ull << 30) << "the test runs with more address space than the simulator";
#endif
    auto t = std::chrono::steady_clock::now();
    const std::vector<place> places = make_places();
    const std::vector<int64_t> piece = triangles_around(places);
    sim.write("dravost\\quarvel.cfg", "acceps = 0\r\n");  // heights unrounded: every bit shows
    add_surface("Bigmoon", "bigterrain");
    add_surface("Piecemoon", "pieces");
    std::filesystem::create_directories(sim.root / "meshes");
    ASSERT_TRUE(write_terrain_mesh(sim.root / "meshes" / "bigterrain.msh", grid, bad_lines));
    sim.write("meshes\\pieces.msh", terrain_piece(grid, piece));
    std::printf("terrain of %lld triangles written in %.2f s; %zu triangles around %d places\n",
                static_cast<long long>(terrain_triangles(grid)), seconds_since(t), piece.size(), place_count);

    bind();
    initqv();
    t = std::chrono::steady_clock::now();
    ASSERT_EQ(describe("Bigmoon", "Lander"), terrain_triangles(grid)) << "the terrain did not load whole";
    std::printf("first load: %.2f s; %s\n", seconds_since(t), memory_now().c_str());
    const std::vector<answer> first = ask("Bigmoon", "Lander", places);
    // The geometry, independently of the engine: the line crosses the terrain at the
    // height its grid gives there, and beyond the terrain crosses nothing.
    int over = 0;
    for (size_t k = 0; k < places.size(); ++k) {
        double h = 0;
        if (geometric_height(places[k], h)) {
            ++over;
            EXPECT_NEAR(first[k].elevation, h, 1e-6) << "place " << k;
            EXPECT_NEAR(first[k].highest, h, 1e-6) << "place " << k;
            EXPECT_GE(first[k].step.tests, 1) << "place " << k;
        } else {
            EXPECT_EQ(first[k].elevation, 0) << "place " << k;
            EXPECT_EQ(first[k].highest, 0) << "place " << k;
            EXPECT_EQ(first[k].step.tests, 0) << "place " << k;
        }
    }
    EXPECT_GE(over, place_count * 9 / 10);
    EXPECT_LT(over, place_count);
    // Every target answers the native engine's heights, bit for bit.
    std::printf("heights' digest: 0x%016llx\n", static_cast<unsigned long long>(digest(first)));
    EXPECT_EQ(digest(first), native_digest) << "the heights differ from the native engine's";

    // The same places asked of a planet made of only the terrain's triangles around
    // them: the same vertex lines, so the same triangles to the last bit. It loads
    // after the terrain, as another planet of the same session would.
    const int32_t with_pieces = describe("Piecemoon", "Piece lander");
    std::printf("pieces' planet loaded: %d patches in all; %s\n", with_pieces, memory_now().c_str());
    EXPECT_EQ(with_pieces, terrain_triangles(grid) + static_cast<int64_t>(piece.size()))
        << "the pieces' planet did not load whole after the terrain";
    if (with_pieces == terrain_triangles(grid) + static_cast<int64_t>(piece.size()))
        expect_same(first, ask("Piecemoon", "Piece lander", places), "the terrain against its pieces");

    // Loaded again in the same process, as at the start of the next scenario: from
    // the cache the first load left beside the manifest, which a rebuild would have
    // written again.
    const std::filesystem::path cache = sim.root / "dravost" / "Bigmoon" / "surfaces.qvcache";
    ASSERT_TRUE(std::filesystem::exists(cache)) << "the first load left no cache";
    const auto cache_size = std::filesystem::file_size(cache);
    const auto cache_time = std::filesystem::last_write_time(cache);
    initqv();
    t = std::chrono::steady_clock::now();
    ASSERT_EQ(describe("Bigmoon", "Lander"), terrain_triangles(grid)) << "the terrain did not load whole again";
    std::printf("second load (from the cache): %.2f s; %s\n", seconds_since(t), memory_now().c_str());
    EXPECT_EQ(std::filesystem::file_size(cache), cache_size) << "the second load rebuilt the tables";
    EXPECT_EQ(std::filesystem::last_write_time(cache), cache_time) << "the second load rebuilt the tables";
    expect_same(ask("Bigmoon", "Lander", places), first, "the second load against the first");
}

}  // namespace
