// A rolling terrain of any size as a simulator mesh file, and pieces of it: the
// same vertex lines for the same triangles, so an engine loads a piece's triangles
// to exactly the corners it gives the whole. Heights come from integer arithmetic,
// so the files hold the same bytes on every target.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// cols x rows cells of 1 m, two triangles each. Vertex (i, j), 0 <= i <= cols and
// 0 <= j <= rows, lies i - cols/2 metres along the surface frame's x and j - rows/2
// along its y. Cell (i, j) holds triangles 2 (j cols + i) and 2 (j cols + i) + 1;
// its diagonal runs one way or the other by cell, so the triangles face every way.
struct terrain_grid {
    int32_t cols, rows;
};

inline int64_t terrain_triangles(const terrain_grid& g) { return 2 * int64_t{g.cols} * g.rows; }
inline int64_t terrain_vertices(const terrain_grid& g) { return (int64_t{g.cols} + 1) * (int64_t{g.rows} + 1); }

// The height of vertex (i, j) in tenths of a millimetre, between 1.8 and 8.2 m: two
// long waves and a rough scatter of a few centimetres.
int64_t terrain_height(int32_t i, int32_t j);

// The three vertices (i, j) of a triangle, in the mesh file's corner order.
struct grid_vertex {
    int32_t i, j;
};
void terrain_corners(const terrain_grid& g, int64_t triangle, grid_vertex out[3]);

// Writes the whole terrain as one group, followed by `bad_lines` triangle lines
// that name vertices the group lacks (a loader skips them). False when the file
// cannot be written. Streams through a small buffer: a terrain of millions of
// triangles never stands in memory as text.
bool write_terrain_mesh(const std::filesystem::path& file, const terrain_grid& g, int bad_lines = 0);

// The mesh text of the listed triangles (indices in increasing order) alone, with
// the vertices they use in increasing vertex order: each vertex line as the whole
// terrain's file has it.
std::string terrain_piece(const terrain_grid& g, const std::vector<int64_t>& triangles);
