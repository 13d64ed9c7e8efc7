// The solid tops of base objects (see object_shapes.h). Shapes are built in the
// object's own axes (u across, w along, h up from its footing), already scaled,
// so the engine's turn (ROT) comes after the scale as in the simulator; runways and
// trains are built in the base frame itself.
#include "object_shapes.h"

#include <cmath>
#include <initializer_list>

namespace {

using dravost::vec3;
using profile = std::vector<std::array<double, 2>>;  // (u, h) pairs across an object

constexpr double pi = 3.14159265358979323846;
// No corner of a converted object lies farther than this from its base's origin (m).
constexpr double farthest = 1e6;
// Above these, a tank or a runway is refused rather than written out in full.
constexpr int most_tank_sides = 360;
constexpr int most_runway_pieces = 10000;

vec3 corner(double u, double w, double h) { return vec3{u, w, h}; }

void add_quad(std::vector<frame_triangle>& t, const vec3& a, const vec3& b, const vec3& c, const vec3& d) {
    t.push_back({a, b, c});
    t.push_back({a, c, d});
}

// A profile across u, run along w from -half_w to +half_w: one strip per facet.
void add_profile(std::vector<frame_triangle>& t, const profile& across, double half_w) {
    for (size_t i = 0; i + 1 < across.size(); ++i) {
        const auto& a = across[i];
        const auto& b = across[i + 1];
        add_quad(t, corner(a[0], -half_w, a[1]), corner(b[0], -half_w, b[1]), corner(b[0], half_w, b[1]),
                 corner(a[0], half_w, a[1]));
    }
}

// A profile given in shares of the half width and of the height.
profile scaled(std::initializer_list<std::array<double, 2>> shares, double half_u, double height) {
    profile p;
    for (const auto& s : shares) p.push_back({s[0] * half_u, s[1] * height});
    return p;
}

// A convex polygon as a fan from its first corner.
void add_polygon(std::vector<frame_triangle>& t, const std::vector<vec3>& ring) {
    for (size_t i = 1; i + 1 < ring.size(); ++i) t.push_back({ring[0], ring[i], ring[i + 1]});
}

// The band between two closed rings of as many corners.
void add_band(std::vector<frame_triangle>& t, const std::vector<vec3>& inner, const std::vector<vec3>& outer) {
    for (size_t i = 0; i < inner.size(); ++i) {
        const size_t j = (i + 1) % inner.size();
        add_quad(t, inner[i], outer[i], outer[j], inner[j]);
    }
}

// The landing pad's octagon at an apothem, corners 22.5 degrees off the axes.
std::vector<vec3> octagon(double apothem, double h) {
    std::vector<vec3> ring;
    const double r = apothem / std::cos(pi / 8);
    for (int k = 0; k < 8; ++k) {
        const double a = pi / 8 + k * pi / 4;
        ring.push_back(corner(r * std::cos(a), r * std::sin(a), h));
    }
    return ring;
}

object_conversion skipped(const std::string& why) {
    object_conversion c;
    c.outcome = conversion_outcome::skipped;
    c.reason = why;
    return c;
}

object_conversion problem(const std::string& why) {
    object_conversion c;
    c.outcome = conversion_outcome::problem;
    c.reason = why;
    return c;
}

// The shape of a primitive in its own axes, or the reason it has none.
object_conversion primitive_shape(const base_object& o) {
    const double sx = o.scale.x, sy = o.scale.y, sz = o.scale.z;
    object_conversion c;
    std::vector<frame_triangle>& t = c.solid.triangles;
    const bool pad = o.type == object_type::lpad1 || o.type == object_type::lpad2 || o.type == object_type::lpad2a;
    if (pad && sx == 0) return skipped("SCALE 0: the simulator draws nothing (a pad for navigation only)");
    if (!pad && (sx == 0 || sz == 0)) return skipped("SCALE gives it no area: nothing to stand on");
    switch (o.type) {
    case object_type::block: add_profile(t, scaled({{-1, 1}, {1, 1}}, sx / 2, sy), sz / 2); break;
    case object_type::hangar:
        add_profile(t, scaled({{-1, 0.5}, {-0.72, 0.775}, {-0.28, 0.975}, {0.28, 0.975}, {0.72, 0.775}, {1, 0.5}},
                              sx / 2, sy), sz / 2);
        break;
    case object_type::hangar2: {
        const double roof = o.roof_height >= 0 && o.roof_height <= sy ? o.roof_height : sy / 2;
        add_profile(t, profile{{-sx / 2, sy - roof}, {0, sy}, {sx / 2, sy - roof}}, sz / 2);
        break;
    }
    case object_type::hangar3:
        add_profile(t, scaled({{-1, 0}, {-0.707, 0.543}, {-0.366, 0.884}, {0, 1}, {0.366, 0.884}, {0.707, 0.543}, {1, 0}},
                              sx / 2, sy), sz / 2);
        break;
    case object_type::tank: {
        if (o.sides > most_tank_sides)
            return problem("NSTEP " + std::to_string(o.sides) + " is more than " + std::to_string(most_tank_sides) +
                           " sides: not converted");
        std::vector<vec3> ring;
        for (int k = 0; k < o.sides; ++k) {
            const double a = 2 * pi * k / o.sides;
            ring.push_back(corner(sx * std::cos(a), sz * std::sin(a), sy));
        }
        add_polygon(t, ring);
        break;
    }
    case object_type::lpad1: {
        // The octagon, then its rim: up to a crest one unit high, down again outside.
        const std::vector<vec3> inner = octagon(40 * sx, 0), crest = octagon(40.924 * sx, sx),
                                outer = octagon(41.848 * sx, 0);
        add_polygon(t, inner);
        add_band(t, inner, crest);
        add_band(t, crest, outer);
        break;
    }
    case object_type::lpad2:
    case object_type::lpad2a: add_profile(t, scaled({{-1, 0}, {1, 0}}, 40 * sx, 0), 40 * sx); break;
    default: return problem("not a primitive");
    }
    return c;
}

object_conversion runway_shape(const base_object& o, const base_frame& f) {
    if (o.section_count == 0) return skipped("no NRWSEG (or NRWSEG 0): the simulator draws no strip");
    if (o.width == 0) return skipped("WIDTH 0: the strip has no area");
    const double dx = o.end2.x - o.end1.x, dz = o.end2.z - o.end1.z, length = std::hypot(dx, dz);
    if (!(length > 0)) return skipped("END1 and END2 are one point: the strip has no area");
    // Where the cross-sections lie, in shares of END1 to END2.
    std::vector<double> at{0};
    double along = 0;
    for (size_t k = 0; k < static_cast<size_t>(o.section_count) && k < o.sections.size(); ++k) {
        const runway_section& s = o.sections[k];
        if (!s.given || s.share == 0) continue;
        if (at.size() + static_cast<size_t>(s.pieces) > most_runway_pieces)
            return problem("more than " + std::to_string(most_runway_pieces) + " pieces: not converted");
        for (int p = 1; p <= s.pieces; ++p) at.push_back(along + s.share * p / s.pieces);
        along += s.share;
    }
    if (at.size() < 2) return skipped("its sections have no length: the simulator draws no strip");
    // Each vertex on the sphere; the strips between them are flat.
    const double nx = -dz / length * o.width / 2, nz = dx / length * o.width / 2;
    auto vertex = [&](double share, double side) {
        const double x = o.end1.x + share * dx + side * nx, z = o.end1.z + share * dz + side * nz;
        return corner(x, z, -sphere_drop(f.radius, x, z));
    };
    object_conversion c;
    for (size_t i = 0; i + 1 < at.size(); ++i)
        add_quad(c.solid.triangles, vertex(at[i], -1), vertex(at[i + 1], -1), vertex(at[i + 1], 1), vertex(at[i], 1));
    return c;
}

// A train's own frame: along its track, across it (level), and up tilted with it.
struct track_frame {
    vec3 origin, along, across, up;
    // (a along, c across, h up) to the surface frame's order.
    vec3 point(double a, double c, double h) const {
        const vec3 p = vadd(vadd(origin, vscale(along, a)), vadd(vscale(across, c), vscale(up, h)));
        return corner(p.x, p.z, p.y);
    }
    // A flat rectangle a0..a1 by c0..c1 at height h.
    void rectangle(std::vector<frame_triangle>& t, double a0, double a1, double c0, double c1, double h) const {
        add_quad(t, point(a0, c0, h), point(a1, c0, h), point(a1, c1, h), point(a0, c1, h));
    }
};

object_conversion train_shape(const base_object& o) {
    const vec3 run = vsub(o.end2, o.end1);
    const double length = vlen(run);
    if (!(length > 0)) return problem("END1 and END2 are one point: the cabin has no direction; not converted");
    track_frame f;
    f.origin = o.end1;
    f.along = vscale(run, 1 / length);
    const vec3 level = vcross(vec3{0, 1, 0}, f.along);
    if (!(vlen(level) > 1e-9)) return problem("a vertical track: the cabin has no direction; not converted");
    f.across = vscale(level, 1 / vlen(level));
    f.up = vcross(f.along, f.across);
    object_conversion c;
    std::vector<frame_triangle>& t = c.solid.triangles;
    if (o.type == object_type::train1) {
        // The track: a flat top 3 m wide at 1 m, sloping to 5 m wide at 0.
        const double ends[2] = {0, length};
        const double across[4][2] = {{-2.5, 0}, {-1.5, 1}, {1.5, 1}, {2.5, 0}};
        for (int i = 0; i < 3; ++i)
            add_quad(t, f.point(ends[0], across[i][0], across[i][1]), f.point(ends[1], across[i][0], across[i][1]),
                     f.point(ends[1], across[i + 1][0], across[i + 1][1]),
                     f.point(ends[0], across[i + 1][0], across[i + 1][1]));
        // The cabin, 10 m from END1: its top 4 x 16 m at 4.5 m, sloping out to 6 x 20 m at 2 m.
        const std::vector<vec3> top = {f.point(2, -2, 4.5), f.point(18, -2, 4.5), f.point(18, 2, 4.5),
                                       f.point(2, 2, 4.5)};
        const std::vector<vec3> widest = {f.point(0, -3, 2), f.point(20, -3, 2), f.point(20, 3, 2),
                                          f.point(0, 3, 2)};
        add_polygon(t, top);
        add_band(t, top, widest);
    } else {
        // Two hanging cabins, flat tops 4 x 10 m at HEIGHT - 1: one 10 m from END1 and
        // 2.5 m to the right, the other 10 m before END2 and 2.5 m to the left.
        const double h = o.train_height - 1;
        f.rectangle(t, 5, 15, 0.5, 4.5, h);
        f.rectangle(t, length - 15, length - 5, -4.5, -0.5, h);
    }
    return c;
}

object_conversion mesh_shape(const base_object& o, const mesh_source& meshes) {
    if (o.wrap_to_surface)
        return skipped("WRAPTOSURFACE: a ground decal that follows the terrain, nothing above the ground");
    std::string text, path;
    if (!meshes || !meshes(o.mesh_file, text, path)) return problem("no mesh file " + path + ": not converted");
    object_conversion c;
    c.solid.mesh = read_simulator_mesh(text);
    if (triangle_count(c.solid.mesh) == 0) return problem("the mesh " + path + " has no triangles: not converted");
    // The simulator scales a mesh in its own axes before it turns it.
    for (mesh_group& g : c.solid.mesh.groups)
        for (vec3& v : g.vertices) v = vec3{v.x * o.scale.x, v.y * o.scale.y, v.z * o.scale.z};
    if (c.solid.mesh.dropped_triangles > 0)
        c.reason = std::to_string(c.solid.mesh.dropped_triangles) + " triangles of " + path +
                   " name vertices their group lacks: left out";
    if (c.solid.mesh.truncated) c.reason += std::string(c.reason.empty() ? "" : "; ") + path + " ends before its counts say";
    return c;
}

bool within_reach(const vec3& v) {
    return std::fabs(v.x) <= farthest && std::fabs(v.y) <= farthest && std::fabs(v.z) <= farthest;
}

// The highest point of the solid in the base frame; false when a coordinate is not
// a number or lies beyond reach.
bool measure_top(object_solid& s) {
    double top = -HUGE_VAL;
    bool fine = within_reach(s.pos);
    for (const frame_triangle& t : s.triangles)
        for (const vec3& v : t) {
            fine = fine && within_reach(v);
            top = std::fmax(top, v.z);
        }
    for (const mesh_group& g : s.mesh.groups)
        for (const vec3& v : g.vertices) {
            fine = fine && within_reach(v);
            top = std::fmax(top, v.y);
        }
    s.top = s.pos.y + top;
    return fine && std::isfinite(s.top);
}

}  // namespace

double sphere_drop(double radius, double x, double z) {
    // sqrt(R^2 + d^2) - R without losing the small difference.
    const double d2 = x * x + z * z;
    return d2 / (std::sqrt(radius * radius + d2) + radius);
}

object_conversion convert_object(const base_object& o, const base_frame& frame, const mesh_source& meshes) {
    object_conversion c;
    bool placed_by_frame = false;  // runways and trains are built in the base frame itself
    switch (o.type) {
    case object_type::runwaylights:
    case object_type::beaconarray: return skipped("lights only: nothing to stand on");
    case object_type::solarplant: return problem("the shape of a SOLARPLANT is not known to qvbase: not converted");
    case object_type::runway: c = runway_shape(o, frame); break;
    case object_type::train1:
    case object_type::train2: c = train_shape(o); break;
    case object_type::mesh:
        c = mesh_shape(o, meshes);
        placed_by_frame = true;
        break;
    default:
        c = primitive_shape(o);
        placed_by_frame = true;
        break;
    }
    if (c.outcome != conversion_outcome::converted) return c;
    if (placed_by_frame) {
        // Lowered to the sphere at its position in the bases that ask for it.
        const double lowered = frame.map_to_sphere ? sphere_drop(frame.radius, o.pos.x, o.pos.z) : 0;
        c.solid.pos = vec3{o.pos.x, o.pos.y - lowered, o.pos.z};
        c.solid.rot = std::fmod(o.rot, 360.0);
    }
    if (!std::isfinite(c.solid.rot) || !measure_top(c.solid))
        return problem("a number of it is not finite or lies beyond 1000 km: not converted");
    return c;
}
