// qvbase's report: per base the objects converted, skipped (with the reason) and
// not converted, by type; the problems as PATH:LINE: message [kind]; a total.
#pragma once
#include <array>
#include <ostream>

#include "planet_plan.h"

// Objects by type and outcome, summed over bases.
struct object_counts {
    std::array<std::array<int, object_type_count>, 3> by_outcome{};  // indexed by conversion_outcome
    int bases = 0;
    int planets = 0;
    int problems = 0;
    void add(const base_plan& base);
    int total(conversion_outcome outcome) const;
};

// The planet's bases and problems; adds them to the counts.
void write_planet_report(const planet_plan& plan, object_counts& counts, std::ostream& out);
// The total lines.
void write_total_report(const object_counts& counts, std::ostream& out);
