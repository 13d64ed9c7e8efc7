// qvbase over whole simulator folders, the fixture (every object type) and the
// sample folder of the main job: every solid object's top is then where its base
// file puts it, to 5 cm, through the engine's query, and qvcheck finds no problem in
// what qvbase wrote. Where each object's top lies is worked out here from the
// shapes the simulator draws, apart from the converter.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "engine_probe.h"
#include "planet_bases.h"
#include "planet_check.h"
#include "run.h"
#include "simfolder.h"
#include "simulator_mesh.h"
#include "system_path.h"

namespace fs = std::filesystem;
using dravost::vec3;

namespace {

// A point on top of an object, in its base's frame (x south, y up, z east).
struct top_point {
    vec3 at;
    bool flat_zero = false;  // a runway: its top lies on the sphere
};

double drop(double r, double x, double z) { return std::sqrt(r * r + x * x + z * z) - r; }

// (u, w, h) of an object's own axes to its base's frame: turned counter-clockwise
// seen from above by ROT, moved to POS, lowered to the sphere where the base says.
vec3 placed(const base_object& o, const base_file& base, double radius, double u, double w, double h) {
    const double a = o.rot * 3.14159265358979323846 / 180;
    const double lowered = base.map_to_sphere ? drop(radius, o.pos.x, o.pos.z) : 0;
    return vec3{o.pos.x + u * std::cos(a) - w * std::sin(a), o.pos.y - lowered + h,
                o.pos.z + u * std::sin(a) + w * std::cos(a)};
}

// A train's cabin top: (a along the track from END1, c across to its right, h up).
vec3 on_track(const base_object& o, double a, double c, double h) {
    const vec3 run = vsub(o.end2, o.end1);
    const vec3 along = vscale(run, 1 / vlen(run));
    const vec3 right = vnorm(vec3{along.z, 0, -along.x});  // level, to the right looking along
    const vec3 up = vcross(along, right);
    return vadd(o.end1, vadd(vscale(along, a), vadd(vscale(right, c), vscale(up, h))));
}

// The top of an object with something to stand on; false for the others.
bool object_top(const base_object& o, const base_file& base, double radius, top_point& top) {
    const double sx = o.scale.x, sy = o.scale.y;
    switch (o.type) {
    case object_type::block:
    case object_type::hangar2:
    case object_type::hangar3:
    case object_type::tank: top.at = placed(o, base, radius, 0, 0, sy); return true;
    case object_type::hangar: top.at = placed(o, base, radius, 0, 0, 0.975 * sy); return true;
    case object_type::lpad1:
    case object_type::lpad2:
    case object_type::lpad2a:
        if (sx == 0) return false;
        top.at = placed(o, base, radius, 10 * sx, 10 * sx, 0);
        return true;
    case object_type::runway: {
        if (o.section_count == 0 || o.width == 0) return false;
        double length = 0;
        for (const runway_section& s : o.sections) length += s.share;
        const double x = o.end1.x + (o.end2.x - o.end1.x) * length / 2, z = o.end1.z + (o.end2.z - o.end1.z) * length / 2;
        top.at = vec3{x, -drop(radius, x, z), z};
        top.flat_zero = true;
        return true;
    }
    case object_type::train1: top.at = on_track(o, 10, 0, 4.5); return true;
    case object_type::train2: top.at = on_track(o, 10, 2.5, o.train_height - 1); return true;
    default: return false;
    }
}

// A mesh's top: the middle of its highest triangle, scaled in the mesh's own axes
// before it is turned.
bool mesh_top(const base_object& o, const base_file& base, double radius, top_point& top) {
    if (o.type != object_type::mesh || o.wrap_to_surface) return false;
    const simulator_mesh mesh = read_simulator_mesh(slurp(system_path(find_any_case("Meshes\\" + o.mesh_file + ".msh"))));
    double best = -1e300;
    for (const mesh_group& g : mesh.groups)
        for (const auto& t : g.triangles) {
            vec3 mid{};
            for (int32_t k : t) mid = vadd(mid, vscale(g.vertices[static_cast<size_t>(k)], 1.0 / 3));
            if (mid.y <= best) continue;
            best = mid.y;
            top.at = placed(o, base, radius, mid.x * o.scale.x, mid.z * o.scale.z, mid.y * o.scale.y);
        }
    return best > -1e300;
}

// Converts a folder, then asks the engine at every solid object's top; answers how
// many objects it checked.
int check_folder(const fs::path& folder) {
    simfolder sim;
    fs::copy(folder, sim.root, fs::copy_options::recursive);
    std::ostringstream out, err;
    EXPECT_EQ(run_qvbase({}, out, err), 0) << out.str() << err.str();
    int checked = 0;
    for (const std::string& name : configured_planets()) {
        planet_config planet;
        read_planet_config(name, planet);
        const std::vector<planet_base> bases = read_planet_bases(planet);
        if (bases.empty()) continue;
        const engine_probe probe(name, planet.radius);
        const qvcheck::planet_report qvcheck_report = qvcheck::check_planet(planet.name, planet.radius).report;
        EXPECT_TRUE(qvcheck_report.problems.empty()) << name << ": " << qvcheck_report.problems.front().message;
        for (const planet_base& b : bases)
            for (const base_object& o : b.base.objects) {
                top_point top;
                if (!object_top(o, b.base, planet.radius, top) && !mesh_top(o, b.base, planet.radius, top)) continue;
                const double expected = radial_height(planet.radius, top.at.x, top.at.y, top.at.z);
                const double h = probe.height(b.base.lon, b.base.lat, top.at.x, top.at.z, expected + 1);
                EXPECT_NEAR(h, expected, 0.05) << b.path << ":" << o.line << " " << object_type_word(o.type);
                // Nothing crossed answers exactly 0; a runway's top on the sphere does not.
                if (top.flat_zero) {
                    EXPECT_NE(h, 0) << b.path << ":" << o.line << " no runway there";
                }
                ++checked;
            }
    }
    // Every object the report counts as converted was checked.
    EXPECT_NE(out.str().find("Total: "), std::string::npos);
    const std::string total = out.str().substr(out.str().find("Total: "));
    EXPECT_NE(total.find(": " + std::to_string(checked) + " objects converted"), std::string::npos)
        << checked << " checked; " << total;
    return checked;
}

TEST(FolderCheck, FixtureFolder) { EXPECT_EQ(check_folder(fs::path(QV_FIXTURES) / "qvbase"), 21); }

TEST(FolderCheck, SampleFolderOfTheMainJob) { EXPECT_EQ(check_folder(fs::path(QV_EXAMPLES)), 6); }

}  // namespace
