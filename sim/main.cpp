// qvsim: a stand-in simulator on the command line. Run from a simulator main
// folder, it loads the plug-in from Modules/Plugin the way the simulator does,
// builds the world of a scenario file, runs the steps and prints what happens.
//   usage: qvsim [--every N] [--summary] [--modal-boxes] SCENARIO
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "data_folder/names.h"
#include "engine_query.h"
#include "physics.h"
#include "report.h"
#include "scenario.h"
#include "system_path.h"
#include "world.h"

namespace {

// Message boxes of a command-line run: printed, never waited on.
int printbox(const char* text, const char* caption) {
    std::fprintf(stderr, "[%s] %s\n", caption, text);
    return 1;
}

struct options {
    std::string scenario;
    int every = 0;  // 0: as the scenario says
    bool summary = false;  // no table of every vessel: the counts of the final state
    bool modalboxes = false;
};

bool readoptions(int argc, char** argv, options& o) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--every") == 0 && i + 1 < argc) {
            o.every = std::atoi(argv[++i]);
            if (o.every < 1) return false;
        } else if (std::strcmp(argv[i], "--summary") == 0) {
            o.summary = true;
        } else if (std::strcmp(argv[i], "--modal-boxes") == 0) {
            o.modalboxes = true;
        } else if (argv[i][0] == '-' || !o.scenario.empty()) {
            return false;
        } else {
            o.scenario = argv[i];
        }
    }
    return !o.scenario.empty();
}

void buildworld(const scenario& s, std::vector<motion>& motions) {
    hostResetWorld();
    for (const hostplanet& p : s.planets) hostAddPlanet(p);
    for (const scenvessel& sv : s.vessels) {
        int i = hostAddVessel(sv.v);
        if (!s.focus.empty() && s.focus == sv.v.name) hostSetFocus(i);
        motion m;
        m.speed = sv.speed;
        m.resting = sv.v.alt <= restaltitude(i);
        motions.push_back(m);
    }
    hostSetCameraDist(s.camera);
}

// The modified Julian date of a simulation time: the run starts at 2000-01-01 12:00.
double mjdat(double simt) { return 51544.5 + simt / 86400; }

// Wall time of the plug-in's work in a step (its pre-step and post-step calls).
double milliseconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void run(const scenario& s, int every, bool table, std::vector<motion>& motions, step_times& times) {
    if (table) printheader();
    std::vector<bool> newpoints(motions.size(), false);
    if (table) printstep(0, 0, motions, newpoints);
    std::vector<int> before;  // each vessel's count of touchdown-point sets before the step
    before.reserve(static_cast<size_t>(hostVesselCount()));
    for (int step = 1; step <= s.steps; ++step) {
        before.clear();
        for (int i = 0; i < hostVesselCount(); ++i) before.push_back(hostVessel(i)->tdsets);
        // A frame as the simulator runs it: the modules' pre-step with the step's
        // start, the world update, the modules' post-step with the new time.
        double start = (step - 1) * s.dt, end = step * s.dt;
        auto clock = std::chrono::steady_clock::now();
        hostPreStep(start, s.dt, mjdat(start));
        double work = milliseconds_since(clock);
        for (int i = 0; i < hostVesselCount(); ++i) movevessel(i, motions[static_cast<size_t>(i)], s.dt);
        clock = std::chrono::steady_clock::now();
        hostPostStep(end, s.dt, mjdat(end));
        times.add(work + milliseconds_since(clock));
        for (int i = 0; i < hostVesselCount(); ++i)
            newpoints[static_cast<size_t>(i)] = hostVessel(i)->tdsets != before[static_cast<size_t>(i)];
        if (table && (step % every == 0 || step == s.steps)) printstep(step, step * s.dt, motions, newpoints);
    }
}

}  // namespace

int main(int argc, char** argv) {
    options o;
    if (!readoptions(argc, argv, o)) {
        std::fprintf(stderr, "usage: qvsim [--every N] [--summary] [--modal-boxes] SCENARIO\n"
                             "Run it from the simulator main folder (the one holding dravost and Modules).\n");
        return 2;
    }
    scenario s;
    std::string error;
    if (!loadscenario(o.scenario, s, error)) {
        std::fprintf(stderr, "qvsim: %s: %s\n", o.scenario.c_str(), error.c_str());
        return 1;
    }
    if (!o.modalboxes) hostSetMessageBoxHandler(printbox);
    std::vector<motion> motions;
    buildworld(s, motions);

    std::printf("qvsim: %s, %d steps of %.3f s, %zu vessel(s)\n", o.scenario.c_str(), s.steps, s.dt,
                s.vessels.size());
    if (!hostLoadModule(QUARVEL_PLUGIN_PATH)) {
        std::fprintf(stderr, "qvsim: cannot load the plug-in %s\n", system_path(QUARVEL_PLUGIN_PATH).c_str());
        return 2;
    }
    bindenginequery();
    step_times times;
    run(s, o.every > 0 ? o.every : s.every, !o.summary, motions, times);
    if (o.summary)
        printsummary(motions);
    else
        printfinal(motions);
    printpage();
    printtimes(times, hostVesselCount());
    releaseenginequery();
    hostUnloadModule();  // the plug-in's glue calls its ExitModule
    return 0;
}
