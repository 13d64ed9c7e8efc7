// The elevation query in its plain form: every surface of the table and every patch
// of a qualifying surface, filtered by cheap comparisons before the triangle test.
// It is kept as the reference that any faster search must agree with, answers and
// test counts alike.
#include "elevation.h"

#include "engine_state.h"
#include "geometry.h"

namespace {

// The search's starting value: lower than any height a hit can have.
constexpr double nohit = -2147483647.0;

// The planet-centred point at a latitude, longitude and distance from the centre.
// Formed with the x87 functions so that both targets place it on the same bits.
vectyp pointat(double lat, double lon, double rho) {
    long double clat = x87_cos(lat), slat = x87_sin(lat);
    long double clon = x87_cos(lon), slon = x87_sin(lon);
    long double r = rho;
    return mkvec(static_cast<double>(r * clat * clon), static_cast<double>(r * clat * slon),
                 static_cast<double>(r * slat));
}

// The surface filter: its planet, its box (altitude in mode 0 only), and patches.
bool surfacequalifies(const srftyp& s, int32_t planet, int32_t mode, double lon, double lat,
                      double alt) {
    if (s.planet != planet) return false;
    if (!(s.minlat <= lat && lat <= s.maxlat)) return false;
    if (!(s.minlon <= lon && lon <= s.maxlon)) return false;
    if (mode == 0 && !(s.minalt <= alt && alt <= s.maxalt)) return false;
    return s.last >= s.first;
}

// The patch's box holds the location (altitude in mode 0 only); bounds inclusive.
bool insidebox(const ptchtyp& p, int32_t mode, double lon, double lat, double alt) {
    if (!(p.minlat <= lat && lat <= p.maxlat)) return false;
    if (!(p.minlon <= lon && lon <= p.maxlon)) return false;
    return mode != 0 || (p.minalt <= alt && alt <= p.maxalt);
}

// One more triangle test. Queries made for other add-ons add to the count until the
// next contact step resets it, so it wraps around rather than overflow.
void counttest() { eng.testcount = static_cast<int32_t>(static_cast<uint32_t>(eng.testcount) + 1u); }

}  // namespace

double elevation(int32_t planet, int32_t mode, double lon, double lat, double alt) {
    if (mode != 0 && mode != 1) return 0;
    const double r = eng.planets[static_cast<size_t>(planet)].radius;

    // The radial line through the location: from A above it to the planet centre B.
    const double rho = mode == 0 ? alt + r + eng.set.raystart : 2 * r + alt;
    const vectyp a = pointat(lat, lon, rho);
    const vectyp b = mkvec(0, 0, 0);

    double best = nohit;
    // Mode 0 looks at nothing at or above the limit (a limit that is not a number
    // stops nothing).
    const bool lookatall = !(mode == 0 && alt >= eng.set.altlimit);
    for (size_t si = 0; lookatall && si < eng.surfaces.size(); ++si) {
        const srftyp& s = eng.surfaces[si];
        if (!surfacequalifies(s, planet, mode, lon, lat, alt)) continue;
        for (int32_t i = s.first; i <= s.last; ++i) {
            const ptchtyp& p = eng.ahmt[static_cast<size_t>(i)];
            // The altitude window applies whatever checklimit says.
            if (mode == 0 && (alt < p.psa || alt > p.pea)) continue;
            if (eng.set.checklimit && !insidebox(p, mode, lon, lat, alt)) continue;
            counttest();
            double h = 0;
            vectyp hit;
            if (!trihitpoint(p.p0, p.p1, p.p2, a, b, h, r, hit)) continue;
            // The line runs on through the centre: a crossing on the far side of
            // the planet is not under this location.
            if (!(vdot(hit, a) > 0)) continue;
            if (h > best) best = h;
        }
    }
    if (best == nohit) best = 0;
    return roundstep(best, steprecip(eng.set.acceps));
}
