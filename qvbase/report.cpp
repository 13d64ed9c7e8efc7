// qvbase's report (see report.h).
#include "report.h"

#include "number_text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The outcome's underlying value indexes the three rows of object_counts::by_outcome, so every
// outcome must be 0, 1 or 2.
size_t index_of(conversion_outcome o) { return static_cast<size_t>(o); }

// The count is written before the word: plural(1, "base", "bases") gives "1 base", and plural(0,
// ...) gives "0 bases".
std::string plural(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

// "BLOCK 3, HANGAR2 1" for the types that have any.
std::string by_type(const std::array<int, object_type_count>& counts) {
    // Types come in object_type order, not the order the objects were met. The result is empty
    // when every count is 0, which is why the callers first check that the total is above 0.
    std::string s;
    for (int t = 0; t < object_type_count; ++t) {
        if (counts[static_cast<size_t>(t)] == 0) continue;
        if (!s.empty()) s += ", ";
        s += std::string(object_type_word(static_cast<object_type>(t))) + " " +
             std::to_string(counts[static_cast<size_t>(t)]);
    }
    return s;
}

// The skipped objects of a base grouped by type and reason, in the order met:
// "LPAD2 2 (SCALE 0: ...); BEACONARRAY 1 (lights only: ...)".
std::string skipped_text(const base_conversion& c) {
    // Objects share a group only when both type and reason are equal, so one type with two reasons
    // gives two groups.
    struct group {
        object_type type;
        std::string reason;
        int count;
    };
    std::vector<group> groups;
    for (const object_report& r : c.objects) {
        if (r.outcome != conversion_outcome::skipped) continue;
        auto same = [&](const group& g) { return g.type == r.type && g.reason == r.reason; };
        // A linear search keeps the groups in the order first met, at the cost of one pass over
        // the groups per skipped object.
        auto g = std::find_if(groups.begin(), groups.end(), same);
        if (g == groups.end()) groups.push_back(group{r.type, r.reason, 1});
        else ++g->count;
    }
    std::string s;
    for (const group& g : groups)
        s += (s.empty() ? "" : "; ") + std::string(object_type_word(g.type)) + " " + std::to_string(g.count) + " (" +
             g.reason + ")";
    return s;
}

}  // namespace

// Every object of the base lands in the cell of its outcome and type. The base is counted even
// when it has no surface.
void object_counts::add(const base_plan& base) {
    for (const object_report& r : base.conversion.objects)
        ++by_outcome[index_of(r.outcome)][static_cast<size_t>(r.type)];
    ++bases;
}

int object_counts::total(conversion_outcome outcome) const {
    int n = 0;
    for (int c : by_outcome[index_of(outcome)]) n += c;
    return n;
}

void write_planet_report(const planet_plan& plan, object_counts& counts, std::ostream& out) {
    // A base folder that was not found is shown by its configured name with "(no such folder)".
    out << plan.config.name << ", radius " << metres_text(plan.config.radius) << " m: "
        << plural(static_cast<int>(plan.bases.size()), "base", "bases") << " in "
        << (plan.config.base_folder_found.empty() ? plan.config.base_folder + " (no such folder)"
                                                  : plan.config.base_folder_found)
        << "\n";
    ++counts.planets;
    for (const base_plan& b : plan.bases) {
        // A fresh object_counts holds this base's figures alone, while `counts` keeps summing
        // across every planet passed in.
        object_counts one;
        one.add(b);
        // This runs before the surface check, so the objects of a base written as "not converted"
        // still reach the totals.
        counts.add(b);
        out << "  " << b.name << " (" << b.path << ")";
        if (b.surface.empty()) {
            out << ": not converted\n";
            continue;
        }
        out << " -> " << b.surface << ": " << one.total(conversion_outcome::converted) << " converted, "
            << one.total(conversion_outcome::skipped) << " skipped";
        // This part is left out when no object of the base ended as a problem.
        if (const int n = one.total(conversion_outcome::problem)) out << ", " << n << " not converted";
        out << ", " << plural(b.conversion.triangles, "triangle", "triangles") << "\n";
        if (one.total(conversion_outcome::converted) > 0)
            out << "    converted: " << by_type(one.by_outcome[index_of(conversion_outcome::converted)]) << "\n";
        if (one.total(conversion_outcome::skipped) > 0) out << "    skipped: " << skipped_text(b.conversion) << "\n";
    }
    // The problems follow all the bases. A line of 0 marks the whole file, so ":LINE" is then left
    // out.
    for (const base_problem& p : plan.problems) {
        out << p.file;
        if (p.line > 0) out << ":" << p.line;
        out << ": " << p.message << " [" << p.kind << "]\n";
    }
    // run_qvbase exits with 1 whenever this sum is above 0 after every planet.
    counts.problems += static_cast<int>(plan.problems.size());
}

void write_total_report(const object_counts& counts, std::ostream& out) {
    out << "Total: " << plural(counts.planets, "planet", "planets") << ", " << plural(counts.bases, "base", "bases")
        << ": " << counts.total(conversion_outcome::converted) << " objects converted, "
        << counts.total(conversion_outcome::skipped) << " skipped, "
        << counts.total(conversion_outcome::problem) << " not converted; "
        << plural(counts.problems, "problem", "problems") << "\n";
    // These names are indexed by the outcome's value, in the same order index_of uses.
    const char* const names[3] = {"converted", "skipped", "not converted"};
    // An outcome with no object at all gets no breakdown line.
    for (size_t o = 0; o < 3; ++o)
        if (counts.total(static_cast<conversion_outcome>(o)) > 0)
            out << "  " << names[o] << ": " << by_type(counts.by_outcome[o]) << "\n";
}
