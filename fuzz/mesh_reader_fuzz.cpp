// Fuzz target: the mesh reader on arbitrary bytes, read as a surface's mesh file.
// No patch may appear without a triangle line of its own, every patch must be a
// finite triangle with an ordered box, and the surface's bounds must be exactly
// those its patches' boxes fold to.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "dravost/settings_text.h"
#include "fuzz_support.h"
#include "load/mesh_reader.h"
#include "load/patches.h"
#include "load/surface_bounds.h"
#include "load/surface_load.h"

using namespace dravost;

namespace {

bool ordered_box(const patch_box& p) {
    return p.minlat <= p.maxlat && p.minlon <= p.maxlon && p.minalt <= p.maxalt;
}

bool inside(const surface_record& s, const patch_box& p) {
    return s.minlat <= p.minlat && p.maxlat <= s.maxlat && s.minlon <= p.minlon && p.maxlon <= s.maxlon &&
           s.minalt <= p.minalt && p.maxalt <= s.maxalt;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enter_scratch_folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    put_file("meshes/f.msh", text);

    // A surface of a planet of 1000 km placed at 10 degrees north, turned and scaled,
    // as a definition file's keys would leave it.
    patch_table patches;
    surface_load load;
    load.radius = 1e6;
    load.patches = &patches;
    load.place.baselat = 0.17;
    load.place.rot = 0.5;
    load.place.scalex = 2;
    load.place.psa = -10;
    load.place.pea = 500;
    read_mesh(load, "meshes\\f.msh");
    settle_bounds(load);  // as the definition file's end does

    // Each patch needs a triangle line, which is a line of the file.
    FUZZ_CHECK(patches.size() <= split_lines(text).size(), "more patches than lines in the mesh file");
    surface_record fold;
    for (size_t i = 0; i < patches.size(); ++i) {
        const patch_record p = patches[i];
        const patch_box box = box_of_patch(p, load.radius);
        const double corners[9] = {p.p0.x, p.p0.y, p.p0.z, p.p1.x, p.p1.y, p.p1.z, p.p2.x, p.p2.y, p.p2.z};
        FUZZ_CHECK(finite_all(corners, 9), "a patch corner is not finite");
        FUZZ_CHECK(ordered_box(box), "a patch box is not ordered");
        FUZZ_CHECK(p.psa == -10 && p.pea == 500, "a patch lost the file's altitude window");
        FUZZ_CHECK(inside(load.surface, box), "the surface bounds do not hold a patch");
        fold.minlat = std::fmin(fold.minlat, box.minlat), fold.maxlat = std::fmax(fold.maxlat, box.maxlat);
        fold.minlon = std::fmin(fold.minlon, box.minlon), fold.maxlon = std::fmax(fold.maxlon, box.maxlon);
    }
    // The bounds are the exact boxes' own, though loading boxed the patches roughly.
    if (!patches.empty())
        FUZZ_CHECK(fold.minlat == load.surface.minlat && fold.maxlat == load.surface.maxlat &&
                       fold.minlon == load.surface.minlon && fold.maxlon == load.surface.maxlon,
                   "the surface bounds are not those of its patches' boxes");
    if (patches.empty()) FUZZ_CHECK(load.surface.minlat == empty_bound, "a surface without patches has bounds");
    return 0;
}
