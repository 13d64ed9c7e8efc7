// qvsim's output (see report.h). The engine's status of a vessel is shown as the
// plug-in sees its effect: 2 when the vessel got new touchdown points in the step,
// 0 while the engine does not know the vessel's planet, 1 otherwise.
#include "report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine_contract.h"
#include "engine_query.h"
#include "world.h"

namespace {

std::string elevationtext(int vessel) {
    if (!enginequeryready()) return "-";
    double e = engineelevation(vessel);
    if (e == no_answer) return "unknown";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", e);
    return buf;
}

// The engine's contact status of a vessel as the plug-in sees its effect (see
// above), shown as its number; "-" when the engine cannot be asked.
std::string statustext(int vessel, bool newpoints) {
    int32_t status = contact_status::unchanged;
    if (newpoints)
        status = contact_status::new_points;
    else if (!enginequeryready())
        return "-";
    else if (engineelevation(vessel) == no_answer)
        status = contact_status::unknown;
    return std::to_string(status);
}

const char* statetext(const motion& m) {
    if (!m.resting) return "falling";
    return m.speed != 0 ? "rolling" : "resting";
}

}  // namespace

void printheader() {
    std::printf("%6s %8s  %-16s %10s %10s %7s  %s\n", "step", "time", "vessel", "altitude", "surface", "status",
                "state");
}

void printstep(int step, double time, const std::vector<motion>& motions, const std::vector<bool>& newpoints) {
    for (int i = 0; i < hostVesselCount(); ++i) {
        const hostvessel& v = *hostVessel(i);
        size_t k = static_cast<size_t>(i);
        if (i == 0)
            std::printf("%6d %8.2f  ", step, time);
        else
            std::printf("%6s %8s  ", "", "");
        std::printf("%-16s %10.2f %10s %7s  %s\n", v.name, v.alt, elevationtext(i).c_str(),
                    statustext(i, newpoints[k]).c_str(), statetext(motions[k]));
    }
}

void printfinal(const std::vector<motion>& motions) {
    std::printf("\nFinal state (altitude: the vessel's origin above the mean sphere; surface: the\n"
                "engine's elevation under it; above ground: their difference, the COG elevation\n"
                "for a vessel that stands on a surface):\n");
    std::printf("  %-16s %10s %10s %12s  %s\n", "vessel", "altitude", "surface", "above ground", "state");
    for (int i = 0; i < hostVesselCount(); ++i) {
        const hostvessel& v = *hostVessel(i);
        std::string surface = elevationtext(i);
        char ground[32] = "-";
        if (enginequeryready() && engineelevation(i) != no_answer)
            std::snprintf(ground, sizeof ground, "%.2f", v.alt - engineelevation(i));
        std::printf("  %-16s %10.2f %10s %12s  %s\n", v.name, v.alt, surface.c_str(), ground,
                    statetext(motions[static_cast<size_t>(i)]));
    }
}

void printsummary(const std::vector<motion>& motions) {
    int over = 0, touching = 0, count = hostVesselCount();
    double lowest = 1e300, highest = -1e300;
    for (int i = 0; i < count; ++i) {
        if (!enginequeryready() || engineelevation(i) == no_answer || engineelevation(i) == 0) continue;
        const hostvessel& v = *hostVessel(i);
        const double above = v.alt - engineelevation(i);
        ++over;
        touching += std::fabs(above - v.cogelev) <= 0.1 && motions[static_cast<size_t>(i)].resting ? 1 : 0;
        lowest = std::min(lowest, above);
        highest = std::max(highest, above);
    }
    std::printf("\nFinal state: %d of %d vessels over a surface, %d of them standing or rolling on it\n"
                "(their origin within 0.10 m of their COG elevation above the ground)", over, count, touching);
    if (over > 0) std::printf("; above ground %.2f m to %.2f m", lowest, highest);
    std::printf(".\n");
}

void printtimes(const step_times& t, int vessels) {
    if (!t.any) return;
    std::printf("\nThe plug-in's work per step (its pre-step and post-step, %d vessel(s)): first step %.3f ms "
                "(the engine loads the planets)",
                vessels, t.first);
    if (t.later > 0) std::printf("; the %d steps after it: mean %.3f ms, worst %.3f ms", t.later, t.total / t.later, t.worst);
    std::printf(".\n");
}

void printpage() {
    OBJHANDLE focus = oapiGetFocusObject();
    int index = -1;
    for (int i = 0; i < hostVesselCount(); ++i)
        if (hostVesselHandle(i) == focus) index = i;
    MFD* page = hostOpenPage("3D Surface", 0, 256, 256, index);
    if (!page) {
        std::printf("\nNo \"3D Surface\" page: the plug-in did not register its mode.\n");
        return;
    }
    int n = hostRepaint(page);
    std::printf("\nThe focus vessel's \"3D Surface\" page:\n");
    for (int i = 0; i < n; ++i) std::printf("  | %s\n", hostDrawn(i).text);
    hostClosePage(page);
}
