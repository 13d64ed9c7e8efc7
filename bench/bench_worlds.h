// The generated worlds the benchmarks measure: terrain grids and triangle soups as
// mesh files of a given number of triangles, written into a scratch simulator
// folder and loaded the way the plug-in makes the engine load them (setfor).
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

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
// number of triangles its fixed tables hold.
int64_t load_planet(const std::string& planet);
// The triangles the engine holds: fixed to planets, and carried by vessel classes.
// The only place the benchmarks read the tables' layout.
int64_t fixed_triangles();
int64_t carried_triangles();
// The half width of a square terrain or soup of that many triangles, metres.
double half_width(int64_t triangles);
// Where the query benchmarks ask, engine and reference alike: 65536 locations
// (latitude, longitude in radians) inside the footprint of a world of that many
// triangles centred on 0/0, at random or along a vessel's path of 1 m steps.
std::vector<std::pair<double, double>> query_places(bool path, int64_t triangles);
