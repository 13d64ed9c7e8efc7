// The solid top of one base object as triangles of the engine's surface frame: the
// shapes the simulator draws (roofs, tank tops, pads, runways, the trains' fixed
// cabins, meshes), each placed in its base's one frame, or the reason it is left out.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base_file.h"
#include "dravost/geometry.h"
#include "simulator_mesh.h"

// A triangle in the surface frame's order: x (south), y (east), z (up), metres.
using frame_triangle = std::array<dravost::vec3, 3>;

// An object's solid as the definition file places it: POS and ROT, then triangles
// relative to them (before the turn), or a mesh whose vertices are already scaled.
struct object_solid {
    dravost::vec3 pos;   // in the POS key's order: x (south), up, y (east)
    double rot = 0;      // degrees, counter-clockwise seen from above
    std::vector<frame_triangle> triangles;
    simulator_mesh mesh; // MESH objects: the mesh, scaled in its own axes
    double top = 0;      // its highest point above the base frame's origin, metres
};

enum class conversion_outcome : uint8_t {
    converted,
    skipped,  // nothing to stand on, or nothing drawn
    problem,  // something to stand on that could not be converted
};

struct object_conversion {
    conversion_outcome outcome = conversion_outcome::converted;
    std::string reason;  // why it was skipped, or what the problem is
    object_solid solid;
};

// What an object's placement depends on besides the object.
struct base_frame {
    double radius = 0;           // the planet's, metres
    bool map_to_sphere = false;  // each object lowered to the sphere at its POS
};

// Finds a simulator mesh by its FILE value: true with its text and the path it was
// read from; false with the path looked for.
using mesh_source = std::function<bool(const std::string& file, std::string& text, std::string& path)>;

// How far the sphere falls below the base's tangent plane at a horizontal distance
// (x, z) from the base origin: sqrt(R^2 + x^2 + z^2) - R.
double sphere_drop(double radius, double x, double z);

object_conversion convert_object(const base_object& object, const base_frame& frame, const mesh_source& meshes);
