// The generated worlds the benchmarks measure: terrain grids and triangle soups as
// mesh files of a given number of triangles, written into a scratch simulator
// folder and loaded the way the plug-in makes the engine load them (setfor).
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "simfolder.h"

constexpr double bench_radius = 1737400;  // the Moon's

enum class world_shape { terrain, soup };

// A mesh of about `triangles` triangles: a terrain grid of 1 m cells, gently
// rolling, or random triangles of up to a few metres over a square of the same
// area; vertex lines with normals, as real mesh files have them.
std::string make_mesh(world_shape shape, int64_t triangles, uint64_t seed = 1);
// Writes the mesh and a surface that uses it (centred on base-lat/base-lon, every
// altitude) as the surface `name` of a planet; the manifest lists `surfaces`.
void add_surface(const simfolder& folder, const std::string& planet, const std::string& name,
                 const std::string& mesh, double lat_deg, double lon_deg);
void write_manifest(const simfolder& folder, const std::string& planet, const std::string& names);

// The engine initialised afresh and the planet loaded through setfor; answers the
// number of patches it holds.
int64_t load_planet(const std::string& planet);
// The half width of a square terrain or soup of that many triangles, metres.
double half_width(int64_t triangles);
