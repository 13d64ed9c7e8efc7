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

#include "dravost/names.h"
#include "engine_query.h"
#include "physics.h"
#include "report.h"
#include "scenario.h"
#include "system_path.h"
#include "world_update.h"
#include "world.h"

namespace qvsim {
namespace {

// Message boxes of a command-line run: printed, never waited on.
int print_message_box(const char* text, const char* caption) {
    std::fprintf(stderr, "[%s] %s\n", caption, text);
    return 1;
}

struct run_options {
    std::string scenario;
    int every = 0;  // 0: as the scenario says
    bool summary = false;  // no table of every vessel: the counts of the final state
    bool modal_boxes = false;
};

bool read_options(int argc, char** argv, run_options& o) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--every") == 0 && i + 1 < argc) {
            o.every = std::atoi(argv[++i]);
            if (o.every < 1) return false;
        } else if (std::strcmp(argv[i], "--summary") == 0) {
            o.summary = true;
        } else if (std::strcmp(argv[i], "--modal-boxes") == 0) {
            o.modal_boxes = true;
        } else if (argv[i][0] == '-' || !o.scenario.empty()) {
            return false;
        } else {
            o.scenario = argv[i];
        }
    }
    return !o.scenario.empty();
}

// The modified Julian date of a simulation time: the run starts at 2000-01-01 12:00.
double mjd_at(double simt) { return 51544.5 + simt / 86400; }

// Wall time of the plug-in's work in a step (its pre-step and post-step calls).
double milliseconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Each vessel's count of touchdown-point sets so far.
void count_touchdown_sets(std::vector<int>& counts) {
    counts.clear();
    for (int i = 0; i < qvhost::vessel_count(); ++i) counts.push_back(qvhost::vessel_at(i)->touchdown_sets);
}

void run_steps(const scenario& s, int every, bool table, std::vector<motion>& motions, step_times& times) {
    if (table) print_header();
    std::vector<bool> got_new_points(motions.size(), false);
    if (table) print_step(0, 0, motions, got_new_points);
    std::vector<int> before, after;  // each vessel's count of touchdown-point sets around the step
    before.reserve(static_cast<size_t>(qvhost::vessel_count()));
    after.reserve(static_cast<size_t>(qvhost::vessel_count()));
    for (int step = 1; step <= s.steps; ++step) {
        count_touchdown_sets(before);
        // A frame as the simulator runs it: the modules' pre-step with the step's
        // start, the world update, the modules' post-step with the new time.
        double start = (step - 1) * s.dt, end = step * s.dt;
        auto clock = std::chrono::steady_clock::now();
        qvhost::run_pre_step(start, s.dt, mjd_at(start));
        double work = milliseconds_since(clock);
        update_world(s, step, s.dt, motions);
        clock = std::chrono::steady_clock::now();
        qvhost::run_post_step(end, s.dt, mjd_at(end));
        times.add(work + milliseconds_since(clock));
        count_touchdown_sets(after);
        for (size_t i = 0; i < after.size(); ++i) got_new_points[i] = after[i] != before[i];
        if (table && (step % every == 0 || step == s.steps)) print_step(step, step * s.dt, motions, got_new_points);
    }
}

// The scenario's world run with the plug-in loaded: its steps, then the final
// state, the focus vessel's page and the plug-in's time; the exit code.
int simulate(const run_options& o, const scenario& s) {
    if (!o.modal_boxes) qvhost::set_message_box_handler(print_message_box);
    std::vector<motion> motions;
    build_world(s, motions);

    std::printf("qvsim: %s, %d steps of %.3f s, %zu vessel(s)\n", o.scenario.c_str(), s.steps, s.dt,
                s.vessels.size());
    if (!qvhost::load_module(QUARVEL_PLUGIN_PATH)) {
        std::fprintf(stderr, "qvsim: cannot load the plug-in %s\n", system_path(QUARVEL_PLUGIN_PATH).c_str());
        return 2;
    }
    bind_engine_query();
    step_times times;
    run_steps(s, o.every > 0 ? o.every : s.every, !o.summary, motions, times);
    if (o.summary)
        print_summary(motions);
    else
        print_final(motions);
    print_page();
    print_times(times, qvhost::vessel_count());
    release_engine_query();
    qvhost::unload_module();  // the plug-in's glue calls its ExitModule
    return 0;
}

}  // namespace

// The whole run: the options and the scenario read, then simulated; the exit code.
int run_qvsim(int argc, char** argv) {
    run_options o;
    if (!read_options(argc, argv, o)) {
        std::fprintf(stderr, "usage: qvsim [--every N] [--summary] [--modal-boxes] SCENARIO\n"
                             "Run it from the simulator main folder (the one holding dravost and Modules).\n");
        return 2;
    }
    scenario s;
    std::string error;
    if (!load_scenario(o.scenario, s, error)) {
        std::fprintf(stderr, "qvsim: %s: %s\n", o.scenario.c_str(), error.c_str());
        return 1;
    }
    return simulate(o, s);
}

}  // namespace qvsim

int main(int argc, char** argv) { return qvsim::run_qvsim(argc, argv); }
