// The surface catalogue (see catalogue.h): reads a planet's manifest, then each
// listed surface definition file, carrying out its keys in file order.
#include "catalogue.h"

#include <vector>

#include "engine_state.h"
#include "mesh_reader.h"
#include "paths.h"
#include "patches.h"
#include "settings_text.h"

placetyp place;

std::string lowerascii(const std::string& s) {
    std::string r = s;
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

namespace {

// Degrees to radians with pi/180 formed in extended precision.
double degrees(double d) { return static_cast<double>(d * (qv_pi / 180)); }

// The hand-made triangle between "!pstr" and "!pend": open while nothing else has
// taken the slot at the patch count. Any "mesh" or "!pstr(block)" line takes it.
struct opentri {
    bool open = false;
    ptchtyp* slot() { return open ? &eng.ahmt[static_cast<size_t>(eng.patchcount)] : nullptr; }
};

void block() {
    static const double corners[2][3][3] = {
        {{-0.5, -0.5, 1}, {-0.5, 0.5, 1}, {0.5, 0.5, 1}},
        {{-0.5, -0.5, 1}, {0.5, -0.5, 1}, {0.5, 0.5, 1}},
    };
    for (const auto& tri : corners) {
        ptchtyp& p = patchslot();
        p.p0 = mkvec(tri[0][0], tri[0][1], tri[0][2]);
        p.p1 = mkvec(tri[1][0], tri[1][1], tri[1][2]);
        p.p2 = mkvec(tri[2][0], tri[2][1], tri[2][2]);
        addpatch();
    }
}

// Carries out one record of a surface definition file; other keys are ignored.
void dokey(const parserectyp& rec, opentri& tri) {
    const std::string& k = rec.key;
    placetyp& pl = place;
    if (k == "base-lon") pl.baselon = degrees(rec.fval);
    else if (k == "base-lat") pl.baselat = degrees(rec.fval);
    else if (k == "x-off") pl.xoff = rec.fval;
    else if (k == "y-off") pl.yoff = rec.fval;
    else if (k == "palt") pl.palt = rec.fval;
    else if (k == "POS") {
        pl.xoff = rec.vec.x;
        pl.palt = rec.vec.y;
        pl.yoff = rec.vec.z;
    } else if (k == "SCALE") {
        pl.scalex = rec.vec.x;
        pl.scalez = rec.vec.y;
        pl.scaley = rec.vec.z;
    } else if (k == "ROT") pl.rot = deg2rad(rec.fval);
    else if (k == "psa") pl.psa = rec.fval;
    else if (k == "pea") pl.pea = rec.fval;
    else if (k == "!surface") pl.planetmode = false;
    else if (k == "!planet") pl.planetmode = true;
    else if (k == "mesh") {
        tri.open = false;
        readmesh("meshes\\" + rec.value + ".msh");
    } else if (k == "!pstr(block)") {
        tri.open = false;
        block();
    } else if (k == "!pstr") {
        if (tri.open) return;
        ptchtyp& p = patchslot();
        p.p0 = p.p1 = p.p2 = mkvec(0, 0, 0);
        tri.open = true;
    } else if (k == "p0" || k == "p1" || k == "p2") {
        ptchtyp* p = tri.slot();
        if (!p) return;  // no triangle open: nothing to set
        vectyp& c = k == "p0" ? p->p0 : k == "p1" ? p->p1 : p->p2;
        c = mkvec(rec.vec.x, rec.vec.y, rec.vec.z);
    } else if (k == "!pend") {
        if (!tri.open) return;
        tri.open = false;
        addpatch();
    }
}

void loadfile(const std::string& path, int32_t planet) {
    place = placetyp{};
    preca recs = parseset(path);
    srftyp s;
    s.planet = planet;
    s.first = eng.patchcount;
    eng.surfaces.push_back(s);
    opentri tri;
    for (const parserectyp& rec : recs) dokey(rec, tri);
    eng.surfaces.back().last = eng.patchcount - 1;
}

}  // namespace

void loadsurfaces(int32_t planet) {
    const std::string folder = "dravost\\" + eng.planets[static_cast<size_t>(planet)].name;
    const std::string manifest = folder + "\\manifest.qvres";
    if (!fileexists(manifest)) return;
    std::string text;
    if (!readtextfile(manifest, text)) return;
    std::vector<std::string> files;
    for (const std::string& line : splitlines(text)) {
        std::string path = folder + "\\" + lowerascii(line) + ".cfg";
        if (fileexists(path)) files.push_back(path);
    }
    for (const std::string& path : files) loadfile(path, planet);
}
