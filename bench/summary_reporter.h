// The benchmark program's closing summary: a console reporter that keeps every
// benchmark's figures, and the printing of the targets' lines from them.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Collects every run's time per iteration and counters as it prints the usual table.
// A benchmark is found by its function and arguments ("BM_Load/triangles:1000000"),
// whatever its iteration or repetition settings: the median of its repetitions, or
// its one run when it was run once.
class summary_reporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& report) override;
    // Nanoseconds per iteration, or NaN when it was not run.
    double ns(const std::string& name) const;
    // A counter's value, or NaN when the benchmark or the counter is missing.
    double counter(const std::string& name, const std::string& key) const;

  private:
    const Run* find(const std::string& name) const;
    std::map<std::string, Run> runs;
};

// One target line: the figure, its unit, the target and whether it is met ("not run"
// when the figure is NaN).
void check(const char* what, double value, const char* unit, double target, bool below);

std::string query_name(int shape, int64_t n, int indexed, int path);

// The per-step and loading targets of the earlier issues.
void print_step_targets(const summary_reporter& r);
// Memory, load time and queries of the terrain at each size against Embree's in the
// same run, carried surfaces beside them, and the ratios the targets name.
void print_memory_and_load(const summary_reporter& r);
