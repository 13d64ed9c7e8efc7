// qvsim's output (see report.h). The engine's status of a vessel is shown as the
// plug-in sees its effect: 2 when the vessel got new touchdown points in the step,
// 0 while the engine does not know the vessel's planet, 1 otherwise.
#include "report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "dravost/engine_contract.h"
#include "engine_query.h"
#include "world.h"

namespace qvsim {

namespace {

// A length as the tables show it, to the centimetre; one that rounds to nothing is
// 0.00 whatever its sign, never -0.00.
std::string metres(double m) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", m);
    return std::strcmp(buf, "-0.00") == 0 ? "0.00" : buf;
}

std::string elevation_text(int vessel) {
    if (!engine_query_ready()) return "-";
    double e = engine_elevation(vessel);
    if (e == no_answer) return "unknown";
    return metres(e);
}

// A world with a ground shows it in a column of its own: the ground's elevation
// above the mean sphere under each vessel. The tables of a world without one keep
// their columns.
bool world_has_ground() { return qvhost::ground_shape_count() > 0; }

// The ground column's heading and its text for a vessel, each with the blank before
// it; nothing without a ground.
const char* ground_heading() { return world_has_ground() ? "     ground" : ""; }
std::string ground_text(int vessel) {
    if (!world_has_ground()) return "";
    char buf[32];
    std::snprintf(buf, sizeof buf, " %10s", metres(ground_elevation_under(vessel)).c_str());
    return buf;
}

// The vessel's origin above the surface the engine finds under it: the COG
// elevation for a vessel that stands on it.
double above_surface(int vessel) { return engine_altitude(vessel) - engine_elevation(vessel); }

// The engine's contact status of a vessel as the plug-in sees its effect (see
// above), shown as its number; "-" when the engine cannot be asked.
std::string status_text(int vessel, bool got_new_points) {
    int32_t status = contact_status::unchanged;
    if (got_new_points)
        status = contact_status::new_points;
    else if (!engine_query_ready())
        return "-";
    else if (engine_elevation(vessel) == no_answer)
        status = contact_status::unknown;
    return std::to_string(status);
}

const char* state_text(const motion& m) {
    if (m.scripted) return "scripted";
    if (!m.resting) return "falling";
    return m.speed != 0 ? "rolling" : "resting";
}

}  // namespace

void print_header() {
    std::printf("%6s %8s  %-16s %10s%s %10s %7s  %s\n", "step", "time", "vessel", "altitude", ground_heading(),
                "surface", "status", "state");
}

void print_step(int step, double time, const std::vector<motion>& motions, const std::vector<bool>& got_new_points) {
    for (int i = 0; i < qvhost::vessel_count(); ++i) {
        const qvhost::vessel_record& v = *qvhost::vessel_at(i);
        size_t k = static_cast<size_t>(i);
        if (i == 0)
            std::printf("%6d %8.2f  ", step, time);
        else
            std::printf("%6s %8s  ", "", "");
        std::printf("%-16s %10s%s %10s %7s  %s\n", v.name, metres(v.alt).c_str(), ground_text(i).c_str(),
                    elevation_text(i).c_str(), status_text(i, got_new_points[k]).c_str(), state_text(motions[k]));
    }
}

void print_final(const std::vector<motion>& motions) {
    if (world_has_ground())
        std::printf("\nFinal state (altitude: the vessel's origin above the mean sphere; ground: the\n"
                    "ground's elevation above the mean sphere under it; surface: the engine's\n"
                    "elevation under it, above the ground (above the mean sphere when the world\n"
                    "plays an older simulator); above ground: the origin above that surface, the\n"
                    "COG elevation for a vessel that stands on it):\n");
    else
        std::printf("\nFinal state (altitude: the vessel's origin above the mean sphere; surface: the\n"
                    "engine's elevation under it; above ground: their difference, the COG elevation\n"
                    "for a vessel that stands on a surface):\n");
    std::printf("  %-16s %10s%s %10s %12s  %s\n", "vessel", "altitude", ground_heading(), "surface",
                "above ground", "state");
    for (int i = 0; i < qvhost::vessel_count(); ++i) {
        const qvhost::vessel_record& v = *qvhost::vessel_at(i);
        std::string surface = elevation_text(i);
        std::string above = "-";
        if (engine_query_ready() && engine_elevation(i) != no_answer) above = metres(above_surface(i));
        std::printf("  %-16s %10s%s %10s %12s  %s\n", v.name, metres(v.alt).c_str(), ground_text(i).c_str(),
                    surface.c_str(), above.c_str(), state_text(motions[static_cast<size_t>(i)]));
    }
}

void print_summary(const std::vector<motion>& motions) {
    int over = 0, touching = 0, count = qvhost::vessel_count();
    double lowest = 1e300, highest = -1e300;
    for (int i = 0; i < count; ++i) {
        if (!engine_query_ready() || engine_elevation(i) == no_answer || !engine_surface_under(i)) continue;
        const qvhost::vessel_record& v = *qvhost::vessel_at(i);
        const double above = above_surface(i);
        ++over;
        touching += std::fabs(above - v.cogelev) <= 0.1 && motions[static_cast<size_t>(i)].resting ? 1 : 0;
        lowest = std::min(lowest, above);
        highest = std::max(highest, above);
    }
    std::printf("\nFinal state: %d of %d vessels over a surface, %d of them standing or rolling on it\n"
                "(their origin within 0.10 m of their COG elevation above the ground)", over, count, touching);
    if (over > 0) std::printf("; above ground %s m to %s m", metres(lowest).c_str(), metres(highest).c_str());
    std::printf(".\n");
}

void print_times(const step_times& t, int vessels) {
    if (!t.any) return;
    std::printf("\nThe plug-in's work per step (its pre-step and post-step, %d vessel(s)): first step %.3f ms "
                "(the engine loads the planets)",
                vessels, t.first);
    if (t.later > 0) std::printf("; the %d steps after it: mean %.3f ms, worst %.3f ms", t.later, t.total / t.later, t.worst);
    std::printf(".\n");
}

void print_page() {
    OBJHANDLE focus = oapiGetFocusObject();
    int index = -1;
    for (int i = 0; i < qvhost::vessel_count(); ++i)
        if (qvhost::vessel_handle(i) == focus) index = i;
    MFD* page = qvhost::open_page("3D Surface", 0, 256, 256, index);
    if (!page) {
        std::printf("\nNo \"3D Surface\" page: the plug-in did not register its mode.\n");
        return;
    }
    int n = qvhost::repaint(page);
    std::printf("\nThe focus vessel's \"3D Surface\" page:\n");
    for (int i = 0; i < n; ++i) std::printf("  | %s\n", qvhost::drawn_text_at(i).text);
    qvhost::close_page(page);
}

}  // namespace qvsim
