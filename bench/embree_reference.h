// The benchmarks' reference: the same surface loaded and asked the way a user of a
// general ray-tracing kernel (Embree 3) would do it, never used by the engine.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

// The bytes Embree holds through its own allocator, counted by its memory monitor
// since the program's device was made: now, and the most since reset_peak.
struct embree_memory {
    int64_t now = 0;
    int64_t peak = 0;
};
embree_memory embree_held();
void embree_reset_peak();

// A mesh file parsed into float vertices placed on the planet and triangle indices
// (the arrays the scene shares), and the scene built over them.
struct embree_world;
struct embree_world_deleter {
    void operator()(embree_world* w) const;
};
using embree_world_ptr = std::unique_ptr<embree_world, embree_world_deleter>;

// Reads the mesh file whole, parses its vertex and triangle lines, places the
// vertices on a planet of `radius` at a surface centred on lat/lon (degrees), as the
// engine places that surface, and builds a robust scene of default quality. Null
// when the file cannot be read or Embree refuses it.
embree_world_ptr embree_load(const std::filesystem::path& mesh, double radius, double lat_deg, double lon_deg);
// Bytes of the parsed arrays the world keeps for its scene.
size_t embree_arrays_bytes(const embree_world& w);
int64_t embree_triangles(const embree_world& w);
// The height above the sphere of the first surface a vertical ray meets, cast from
// well above the location (radians) toward the planet's centre; NaN when it meets none.
double embree_height(const embree_world& w, double lat, double lon);
