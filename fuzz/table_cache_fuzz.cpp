// Fuzz target: the table cache's reader. The input is a cache file for planet "Fc"
// (a terrain and a pile of triangles, written once by the process); before it is
// read, the key's hash in the header, the engine's sources id in the key and the
// payload's hash at the end are made to fit the input (and the payload's size to what lies between), so that the checks
// of the key and of every index decide. It is read behind another planet's tables. A cache refused must leave the
// tables as they were; one taken must hold surfaces that cover their patches in
// order and grids whose every entry names a patch of its surface, and the planet
// must answer queries all over it naming only its own patches and surfaces.
//
// Run with --write-seed=PATH to write the real cache of the planet to PATH (the
// seed corpus, fuzz/corpus/table_cache).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "cache/cache_file.h"
#include "cache/table_cache.h"
#include "engine_state.h"
#include "file_system.h"
#include "fuzz_support.h"
#include "io_errors.h"
#include "query/elevation.h"

using namespace dravost;

namespace {

constexpr double planet_radius = 200000;

// A terrain of 2 n^2 triangles and a pile of overlapping ones, with a few large.
void write_planet_files() {
    std::ostringstream t;
    const int n = 6;
    t << "GROUPS 1\nGEOM " << (n + 1) * (n + 1) << " " << 2 * n * n << "\n";
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) t << i * 3 << " " << (i * j) % 5 << " " << j * 3 << "\n";
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
            t << a << " " << c << " " << d << "\n" << a << " " << d << " " << b << "\n";
        }
    std::ostringstream p;
    const int count = 40;
    p << "GROUPS 1\nGEOM " << 3 * count << " " << count << "\n";
    for (int k = 0; k < count; ++k) {
        const double size = k % 13 == 0 ? 40 : 2, x = (k * 7) % 9, z = (k * 5) % 7;
        p << x << " 1 " << z << "\n" << x + size << " 2 " << z << "\n" << x << " 1.5 " << z + size << "\n";
    }
    for (int k = 0; k < count; ++k) p << 3 * k << " " << 3 * k + 1 << " " << 3 * k + 2 << "\n";
    put_file("meshes/fct.msh", t.str());
    put_file("meshes/fcp.msh", p.str());
    put_file("dravost/Fc/manifest.qvres", "t\np\nnone\n");
    put_file("dravost/Fc/t.cfg", "base-lat = 1\nbase-lon = 2\npsa = -100\npea = 1000\nmesh = fct\n");
    put_file("dravost/Fc/p.cfg", "!sphere\nbase-lat = 1\nbase-lon = 2\npsa = -100\npea = 1000\nmesh = fcp\nmesh = gone\n");
    put_file("dravost/Pre/manifest.qvres", "a\n");
    put_file("dravost/Pre/a.cfg", "base-lat = 1\nbase-lon = 2\nSCALE = 30, 1, 30\n!pstr(block)\n");
}

// The tables with planet "Pre" loaded, the base every input is read behind.
surface_tables base_tables;

bool write_seed(const std::string& to) {
    engine_state e;
    table_source s{};
    add_planet_cached(e, "Fc", planet_radius, &s);
    std::string bytes;
    if (s != table_source::built_and_cached || read_whole_file(planet_cache_path("Fc"), bytes) != io_ok) return false;
    std::FILE* out = std::fopen(to.c_str(), "wb");
    if (!out) return false;
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    return std::fclose(out) == 0;
}

void check_taken(const surface_tables& t, size_t first_surface, size_t first_patch) {
    int64_t next = static_cast<int64_t>(first_patch);
    for (size_t i = first_surface; i < t.surfaces.size(); ++i) {
        const surface_record& s = t.surfaces[i];
        FUZZ_CHECK(s.first == next && s.last >= s.first - 1 && s.planet == 1, "a surface taken is out of place");
        next = int64_t(s.last) + 1;
        const surface_grid& g = t.grids[i];
        FUZZ_CHECK(g.first == s.first && g.last == s.last, "a grid taken does not fit its surface");
        if (g.rows == 0) continue;
        FUZZ_CHECK(g.cell_start.size() == size_t(g.rows) * size_t(g.cols) + 1 && g.cell_start.back() == g.entries.size(),
                   "a grid's cell starts do not fit its cells and entries");
        for (const grid_entry& en : g.entries)
            FUZZ_CHECK(int64_t(en.patch) >= s.first && int64_t(en.patch) <= s.last &&
                           en.corner[0] < t.patches.corner_count() && en.corner[1] < t.patches.corner_count() &&
                           en.corner[2] < t.patches.corner_count(),
                       "an entry names a patch outside its surface or a corner there is not");
    }
    FUZZ_CHECK(next == static_cast<int64_t>(t.patches.size()), "the surfaces taken do not cover the patches");
    for (size_t i = first_patch; i < t.patches.size(); ++i) {
        const triangle_record& tr = t.patches.triangle(i);
        FUZZ_CHECK(tr.corner[0] < t.patches.corner_count() && tr.corner[1] < t.patches.corner_count() &&
                       tr.corner[2] < t.patches.corner_count() && tr.window < t.patches.window_count(),
                   "a triangle names a corner or window there is not");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    enter_scratch_folder();
    write_planet_files();
    for (int i = 1; i < *argc; ++i)
        if (std::strncmp((*argv)[i], "--write-seed=", 13) == 0) std::exit(write_seed((*argv)[i] + 13) ? 0 : 1);
    engine_state e;
    add_planet(e, "Pre", planet_radius);
    base_tables = e.tables;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.size() >= sizeof(cache_header)) {
        cache_header h;
        std::memcpy(&h, bytes.data(), sizeof h);
        const uint64_t rest = bytes.size() - sizeof h;
        if (rest >= 8 && h.key_bytes <= rest - 8) {
            // The seed's engine is not this one: its sources id is made to fit too.
            if (h.key_bytes >= key_sources_id_at + 8)
                std::memcpy(&bytes[sizeof h + key_sources_id_at], &engine_sources_id, 8);
            h.key_hash = hash_bytes(bytes.data() + sizeof h, static_cast<size_t>(h.key_bytes));
            h.payload_bytes = rest - 8 - h.key_bytes;
            std::memcpy(&bytes[0], &h, sizeof h);
            const uint64_t payload_hash =
                hash_bytes(bytes.data() + sizeof h + h.key_bytes, static_cast<size_t>(h.payload_bytes));
            std::memcpy(&bytes[bytes.size() - 8], &payload_hash, 8);
        }
    }
    put_file("dravost/Fc/surfaces.qvcache", bytes);

    engine_state e;
    e.tables = base_tables;
    const size_t surfaces = e.tables.surfaces.size(), patches = e.tables.patches.size();
    e.tables.planets.push_back(planet_record{"Fc", planet_radius});
    if (!read_table_cache(e.tables, 1)) {
        FUZZ_CHECK(e.tables.surfaces.size() == surfaces && e.tables.patches.size() == patches &&
                       e.tables.grids.size() == surfaces,
                   "a cache refused left part of itself in the tables");
        return 0;
    }
    check_taken(e.tables, surfaces, patches);
    index_surfaces(e.tables);
    const double lat0 = 1 * 3.14159265358979323846 / 180, lon0 = 2 * 3.14159265358979323846 / 180;
    for (int i = -6; i <= 6; ++i)
        for (int j = -6; j <= 6; ++j)
            for (query_mode mode : {query_mode::within_window, query_mode::all_altitudes}) {
                const double lat = lat0 + i * 4e-5, lon = lon0 + j * 4e-5;
                const elevation_result r = elevation(e.tables, e.settings, 1, mode, 3, lat, lon);
                FUZZ_CHECK(r.tests >= 0 && (!r.hit || (r.patch >= int32_t(patches) && r.surface >= int32_t(surfaces) &&
                                                       size_t(r.patch) < e.tables.patches.size())),
                           "an answer names a patch or surface not of the planet");
            }
    return 0;
}
