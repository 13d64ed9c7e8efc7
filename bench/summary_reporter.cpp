// The summary's reporter and target lines (see summary_reporter.h).
#include "summary_reporter.h"

#include <cmath>
#include <cstdio>

// The base reporter prints the usual table first; then each successful run is kept under its
// function name plus "/" and its arguments. Runs with errors are skipped, so their lookups give
// NaN. Of the aggregates, only the median is kept, under the key plus "_median". A plain run
// stored under a key already present replaces the one stored before.
void summary_reporter::ReportRuns(const std::vector<Run>& report) {
    ConsoleReporter::ReportRuns(report);
    for (const Run& r : report) {
        std::string key = r.run_name.function_name;
        if (!r.run_name.args.empty()) key += "/" + r.run_name.args;
        if (r.error_occurred) continue;
        if (r.run_type == Run::RT_Aggregate) {
            if (r.aggregate_name == "median") runs[key + "_median"] = r;
        } else {
            runs[key] = r;
        }
    }
}

// The median wins over a plain run of the same name, so repeated benchmarks report their median.
const benchmark::BenchmarkReporter::Run* summary_reporter::find(const std::string& name) const {
    auto it = runs.find(name + "_median");
    if (it == runs.end()) it = runs.find(name);
    return it == runs.end() ? nullptr : &it->second;
}

double summary_reporter::ns(const std::string& name) const {
    const Run* r = find(name);
    if (!r) return NAN;
    // The time is converted from the run's own unit. For example, 2.5 ms is 2.5 × 1e9 / 1e3 =
    // 2.5e6 ns.
    return r->GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
           benchmark::GetTimeUnitMultiplier(r->time_unit);
}

double summary_reporter::counter(const std::string& name, const std::string& key) const {
    const Run* r = find(name);
    if (!r) return NAN;
    auto c = r->counters.find(key);
    return c == r->counters.end() ? NAN : static_cast<double>(c->second);
}

void check(const char* what, double value, const char* unit, double target, bool below) {
    // With a NaN value both comparisons are false, but the NaN branch prints "not run" before met
    // is ever shown.
    const bool met = below ? value <= target : value >= target;
    if (std::isnan(value))
        std::printf("  %-62s %12s %-4s (target %s %g) not run\n", what, "-", unit, below ? "<=" : ">=", target);
    else
        std::printf("  %-62s %12.2f %-4s (target %s %g) %s\n", what, value, unit, below ? "<=" : ">=", target,
                    met ? "met" : "MISSED");
}

// For example, (0, 1000000, 1, 1) gives "BM_Query/soup:0/triangles:1000000/index:1/path:1".
std::string query_name(int shape, int64_t n, int indexed, int path) {
    return "BM_Query/soup:" + std::to_string(shape) + "/triangles:" + std::to_string(n) +
           "/index:" + std::to_string(indexed) + "/path:" + std::to_string(path);
}
