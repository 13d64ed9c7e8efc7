// Fuzz target: setfor and maincall records with arbitrary bytes in every field
// (names without a zero byte, NaN and infinite doubles, any handle), in any order,
// with initqv and the null record in between, over a small fixed planet and a class
// that carries a deck. The answers must keep their places and meaning: the same
// result areas, a class's points from its first description, status 0 exactly for
// an unknown planet or class, test counts within the patch table, reserved fields
// zero, and finite answers for finite inputs of a vessel's magnitudes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "engine_state.h"
#include "entries.h"
#include "fuzz_support.h"
#include "fuzz_values.h"
#include "vessel_api.h"

using namespace dravost;

namespace {

struct class_model {
    double cogelev, vsize;
};

// What the engine has been told since the last initqv.
struct model {
    std::map<std::string, double> planets;  // name -> radius of the first description
    std::map<std::string, class_model> classes;
};

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool same_point(const v3typ& p, double x, double y, double z) {
    return same_bits(p.x, x) && same_bits(p.y, y) && same_bits(p.z, z);
}

void call_setfor(FuzzedDataProvider& in, model& m) {
    static const tdsettyp* const area = setfor(nullptr);
    setfortyp sf;
    draw_name(in, sf.pname);
    draw_name(in, sf.cname);
    sf.cogelev = draw_double(in);
    sf.vsize = draw_double(in);
    sf.pradius = draw_double(in);
    const tdsettyp* r = setfor(&sf);
    FUZZ_CHECK(r == area, "setfor answered another area");
    m.planets.emplace(name_field(sf.pname), sf.pradius);
    const class_model& c = m.classes.emplace(name_field(sf.cname), class_model{sf.cogelev, sf.vsize}).first->second;
    FUZZ_CHECK(same_point(r->td[0], 0, -c.cogelev, c.vsize) && same_point(r->td[1], -3.5, -c.cogelev, -3.0) &&
                   same_point(r->td[2], 3.5, -c.cogelev, -3.0),
               "setfor's points are not those of the class's first description");
}

void call_maincall(FuzzedDataProvider& in, const model& m) {
    static const mainrestyp* const area = maincall(nullptr);
    maincalltyp mc;
    draw_name(in, mc.pname);
    draw_name(in, mc.cname);
    mc.vhandle = draw_handle(in);
#if UINTPTR_MAX == 0xFFFFFFFFu
    mc.padding = static_cast<uint32_t>(draw_handle(in));
#endif
    mc.lon = draw_angle(in);
    mc.lat = draw_angle(in);
    mc.alt = draw_double(in);
    mc.pcentre = draw_point(in);
    mc.heading = draw_double(in);
    for (v3typ& p : mc.tdglobal) p = draw_point(in);
    const mainrestyp* r = maincall(&mc);
    FUZZ_CHECK(r == area, "maincall answered another area");

    auto planet = m.planets.find(std::string(name_field(mc.pname)));
    auto cls = m.classes.find(std::string(name_field(mc.cname)));
    const bool known = planet != m.planets.end() && cls != m.classes.end();
    FUZZ_CHECK((r->status == 0) == !known, "status 0 does not mean an unknown planet or class");
    FUZZ_CHECK(r->status >= 0 && r->status <= 2, "status out of range");
    FUZZ_CHECK(r->tests >= 0 && r->tests <= patch_count(eng), "more tests than patches");
    FUZZ_CHECK(r->status != 0 || r->tests == 0, "an unknown vessel was tested");
    FUZZ_CHECK(r->patches == patch_count(eng), "the patch count is wrong");
    FUZZ_CHECK(r->reserved1[0] == 0 && r->reserved1[1] == 0 && r->reserved2 == 0, "a reserved field is not zero");
    if (!known) return;

    const double in_values[] = {mc.lon, mc.lat, mc.alt, mc.pcentre.x, mc.pcentre.y, mc.pcentre.z,
                                planet->second, cls->second.cogelev, cls->second.vsize};
    if (!plausible_all(in_values, 9)) return;
    const double out[] = {r->td[0].x, r->td[0].y, r->td[0].z, r->td[1].x, r->td[1].y, r->td[1].z,
                          r->td[2].x, r->td[2].y, r->td[2].z, r->restalt, r->newsize, r->cogelev};
    if (!finite_all(out, 12)) {
        print_values("inputs (lon lat alt pcentre radius cogelev vsize)", in_values, 9);
        print_values("answer (td restalt newsize cogelev)", out, 12);
        FUZZ_CHECK(false, "maincall answered a value that is not finite for finite inputs");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enter_scratch_folder();
    write_fixed_planet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    release_engine(eng);
    initqv();
    model m;
    while (in.remaining_bytes() > 0) {
        switch (in.ConsumeIntegral<uint8_t>() % 6) {
        case 0: call_setfor(in, m); break;
        case 1: call_maincall(in, m); break;
        case 2: FUZZ_CHECK(VSRegVessel(draw_handle(in)) >= 0, "VSRegVessel refused after initqv"); break;
        case 3:
            initqv();
            m = model{};
            break;
        case 4: {
            FUZZ_CHECK(setfor(nullptr) != nullptr, "setfor(null) answered no area");
            const mainrestyp* r = maincall(nullptr);
            FUZZ_CHECK(r->status == 0 && r->tests == 0, "maincall(null) did work");
            break;
        }
        default: {
            int32_t code = in.ConsumeIntegral<int32_t>();
            if (code == funcs_quit_code) code = 0;  // 5 ends the process by design
            const int32_t patches = patch_count(eng);
            const size_t planets = eng.tables.planets.size();
            funcs(code);
            FUZZ_CHECK(patch_count(eng) == patches && eng.tables.planets.size() == planets, "funcs changed the tables");
        }
        }
    }
    return 0;
}
