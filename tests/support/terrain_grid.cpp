// Terrain meshes written fast and byte for byte alike on every target (see
// terrain_grid.h).
#include "terrain_grid.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

uint64_t mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

uint64_t cell_hash(int32_t i, int32_t j) {
    return mix((static_cast<uint64_t>(static_cast<uint32_t>(i)) << 32) | static_cast<uint32_t>(j));
}

// A triangle wave of period 2p: 0 at multiples of 2p, p half way.
int64_t wave(int64_t k, int64_t p) {
    int64_t m = k % (2 * p);
    if (m < 0) m += 2 * p;
    return m < p ? p - m : m - p;
}

// Appends a decimal integer.
void put_int(std::string& out, int64_t v) {
    char digits[24];
    int n = 0;
    uint64_t u = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    do {
        digits[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (v < 0) out += '-';
    while (n > 0) out += digits[--n];
}

// Appends a value given in units of 10^-decimals with exactly that many decimals.
void put_fixed(std::string& out, int64_t v, int decimals) {
    int64_t scale = 1;
    for (int k = 0; k < decimals; ++k) scale *= 10;
    if (v < 0) out += '-';
    const int64_t a = std::llabs(v);
    put_int(out, a / scale);
    if (decimals == 0) return;
    out += '.';
    int64_t frac = a % scale;
    for (int64_t s = scale / 10; s > 0; s /= 10) {
        out += static_cast<char>('0' + frac / s);
        frac %= s;
    }
}

// Appends a number of half metres: "12" or "-12.5".
void put_half(std::string& out, int64_t halves) {
    if (halves % 2 == 0)
        put_int(out, halves / 2);
    else
        put_fixed(out, halves * 5, 1);
}

// A vertex line: x, the height, y (the mesh's order), then a normal as real mesh
// files have one.
void put_vertex(std::string& out, const terrain_grid& g, int32_t i, int32_t j) {
    put_half(out, 2 * int64_t{i} - g.cols);
    out += ' ';
    put_fixed(out, terrain_height(i, j), 4);
    out += ' ';
    put_half(out, 2 * int64_t{j} - g.rows);
    out += " 0 1 0\n";
}

int64_t vertex_index(const terrain_grid& g, grid_vertex v) { return int64_t{v.j} * (g.cols + 1) + v.i; }

void put_triangle(std::string& out, int64_t a, int64_t b, int64_t c) {
    put_int(out, a);
    out += ' ';
    put_int(out, b);
    out += ' ';
    put_int(out, c);
    out += '\n';
}

void put_header(std::string& out, int64_t vertices, int64_t triangles) {
    out += "MSHX1\nGROUPS 1\nMATERIAL 0\nTEXTURE 0\nGEOM ";
    put_int(out, vertices);
    out += ' ';
    put_int(out, triangles);
    out += " ; terrain\n";
}

}  // namespace

int64_t terrain_height(int32_t i, int32_t j) {
    return 18000 + wave(i, 250) * wave(j, 180) * 60000 / (250 * 180) + static_cast<int64_t>(cell_hash(i, j) % 401);
}

void terrain_corners(const terrain_grid& g, int64_t triangle, grid_vertex out[3]) {
    const int64_t cell = triangle / 2;
    const auto i = static_cast<int32_t>(cell % g.cols), j = static_cast<int32_t>(cell / g.cols);
    const grid_vertex a{i, j}, b{i + 1, j}, c{i, j + 1}, d{i + 1, j + 1};
    const bool second = triangle % 2 != 0;
    // Both diagonals keep one winding: (a, c, d), (a, d, b) or (a, c, b), (b, c, d).
    if ((cell_hash(-1 - i, j) & 1) == 0) {
        out[0] = a, out[1] = second ? d : c, out[2] = second ? b : d;
    } else {
        out[0] = second ? b : a, out[1] = c, out[2] = second ? d : b;
    }
}

bool write_terrain_mesh(const std::filesystem::path& file, const terrain_grid& g, int bad_lines) {
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    std::string out;
    constexpr size_t chunk = 1 << 20;
    out.reserve(chunk + 256);
    auto flush = [&](bool always) {
        if (out.size() < chunk && !always) return;
        f.write(out.data(), static_cast<std::streamsize>(out.size()));
        out.clear();
    };
    put_header(out, terrain_vertices(g), terrain_triangles(g) + bad_lines);
    for (int32_t j = 0; j <= g.rows; ++j)
        for (int32_t i = 0; i <= g.cols; ++i) {
            put_vertex(out, g, i, j);
            flush(false);
        }
    grid_vertex v[3];
    for (int64_t t = 0; t < terrain_triangles(g); ++t) {
        terrain_corners(g, t, v);
        put_triangle(out, vertex_index(g, v[0]), vertex_index(g, v[1]), vertex_index(g, v[2]));
        flush(false);
    }
    // One past the last vertex, and a negative index, by turns.
    for (int k = 0; k < bad_lines; ++k)
        put_triangle(out, k % 2 == 0 ? terrain_vertices(g) : 0, k % 2 == 0 ? 0 : -1, 1);
    flush(true);
    return static_cast<bool>(f.flush());
}

std::string terrain_piece(const terrain_grid& g, const std::vector<int64_t>& triangles) {
    // The vertices used, in increasing order, and each one's place in the piece.
    std::vector<int64_t> used;
    grid_vertex v[3];
    for (int64_t t : triangles) {
        terrain_corners(g, t, v);
        for (const grid_vertex& c : v) used.push_back(vertex_index(g, c));
    }
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    auto local = [&](grid_vertex c) {
        return std::lower_bound(used.begin(), used.end(), vertex_index(g, c)) - used.begin();
    };
    std::string out;
    put_header(out, static_cast<int64_t>(used.size()), static_cast<int64_t>(triangles.size()));
    for (int64_t u : used)
        put_vertex(out, g, static_cast<int32_t>(u % (g.cols + 1)), static_cast<int32_t>(u / (g.cols + 1)));
    for (int64_t t : triangles) {
        terrain_corners(g, t, v);
        put_triangle(out, local(v[0]), local(v[1]), local(v[2]));
    }
    return out;
}
