// The geometry of a simulator mesh file (".msh"): every group's vertex positions
// and triangles, read leniently (numbers parted by any blanks, the rest of each
// line ignored); and a mesh file written back in the plain form the engine reads.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dravost/geometry.h"

struct mesh_group {
    std::vector<dravost::vec3> vertices;  // the file's order: x, y (up), z
    std::vector<std::array<int32_t, 3>> triangles;
};

struct simulator_mesh {
    std::vector<mesh_group> groups;
    int32_t dropped_triangles = 0;  // triangles naming a vertex their group lacks
    bool truncated = false;         // the file ends before its counts say
};

simulator_mesh read_simulator_mesh(const std::string& text);
// The mesh as a file the engine reads: "GROUPS", then per group "GEOM" with its
// counts, its vertex lines and its triangle lines, every line ending in CR LF.
std::string write_engine_mesh(const simulator_mesh& mesh);
int32_t triangle_count(const simulator_mesh& mesh);
