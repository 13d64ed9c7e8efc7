// Fuzz target: a base file of the simulator, as an add-on may ship one, and the mesh
// its MESH objects name, cut from one input; read and converted as qvbase does, the
// surface it writes loaded back into an engine of its own. Every object must come
// out converted, skipped or refused; the written file must load into exactly one
// patch per triangle the conversion counted, every corner finite; and what qvbase
// writes must end its lines in CR LF.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base_file.h"
#include "base_surface.h"
#include "engine_state.h"
#include "fuzz_support.h"

using namespace dravost;

namespace {

constexpr double planet_radius = 1738000;

bool crlf_lines(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
    return text.empty() || text.back() == '\n';
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enter_scratch_folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> parts = split_input(data, size, 2);
    const std::string mesh_text = parts.size() > 1 ? parts[1] : std::string();
    const base_file base = read_base_file(parts[0]);
    FUZZ_CHECK(base.objects.size() <= split_lines(parts[0]).size(), "more objects than lines");

    auto mesh = [&](const std::string&, std::string& text, std::string& path) {
        path = "Meshes\\m.msh";
        text = mesh_text;
        return parts.size() > 1;
    };
    const base_conversion c = convert_base(base, planet_radius, "fz.cfg", "qvbase_fz_", mesh);
    FUZZ_CHECK(c.objects.size() == base.objects.size(), "an object has no outcome");
    FUZZ_CHECK(crlf_lines(c.definition), "a written line does not end in CR LF");
    for (const mesh_output& m : c.meshes) FUZZ_CHECK(crlf_lines(m.text), "a mesh line does not end in CR LF");

    remove_path("dravost");
    remove_path("meshes");
    put_file("dravost/Fz/manifest.qvres", "qvbase_fz\r\n");
    put_file("dravost/Fz/qvbase_fz.cfg", c.definition);
    for (const mesh_output& m : c.meshes) put_file("meshes/" + m.name + ".msh", m.text);

    engine_state engine;
    init_engine(engine);
    add_planet(engine, "Fz", planet_radius);
    FUZZ_CHECK(engine.tables.surfaces.size() == 1, "the written surface did not load");
    FUZZ_CHECK(engine.tables.patches.size() == static_cast<size_t>(c.triangles),
               "the engine made another number of patches than qvbase wrote triangles");
    for (size_t i = 0; i < engine.tables.patches.size(); ++i) {
        const patch_record p = engine.tables.patches[i];
        const double corners[9] = {p.p0.x, p.p0.y, p.p0.z, p.p1.x, p.p1.y, p.p1.z, p.p2.x, p.p2.y, p.p2.z};
        FUZZ_CHECK(finite_all(corners, 9), "a patch corner is not finite");
        FUZZ_CHECK(std::isfinite(p.psa) && std::isfinite(p.pea) && p.psa < p.pea, "a patch window is not sound");
    }
    release_engine(engine);
    return 0;
}
