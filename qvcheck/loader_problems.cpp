// The loader's problems in the report's form (see loader_problems.h).
#include "loader_problems.h"

#include <algorithm>
#include <map>

#include "dravost/paths.h"
#include "dravost/settings_text.h"
#include "manifest_reasons.h"

namespace qvcheck {

using namespace dravost;

namespace {

// Gives each kind its report name; a value that matches no case falls through the switch to
// "unknown".
const char* kind_name(load_problem_kind kind) {
    switch (kind) {
        case load_problem_kind::manifest_entry: return "manifest-entry";
        case load_problem_kind::missing_mesh: return "missing-mesh";
        case load_problem_kind::bad_index: return "bad-index";
        case load_problem_kind::degenerate_triangle: return "degenerate-triangle";
        case load_problem_kind::truncated_mesh: return "truncated-mesh";
        case load_problem_kind::stray_corner: return "stray-corner";
        case load_problem_kind::no_class: return "no-class";
        case load_problem_kind::repeated_class: return "repeated-class";
        case load_problem_kind::not_for_here: return "not-for-here";
    }
    return "unknown";
}

}  // namespace

// For a manifest entry the loader's message is replaced by the reason built from the folder and
// the problem's subject; every other kind keeps the loader's message.
problem told_problem(const load_problem& p, const std::string& folder) {
    problem q{kind_name(p.kind), p.file, p.line, p.message};
    if (p.kind == load_problem_kind::manifest_entry) q.message = manifest_reason(folder, p.subject);
    return q;
}

void sort_problems(problem_list& problems, const std::string& manifest, const std::vector<std::string>& files) {
    std::map<std::string, size_t> rank;
    // emplace never overwrites, so each file keeps the rank of its first appearance, taken from
    // the map's size before insertion: manifest 0, a.cfg 1, its mesh 2, b.cfg 3, and a mesh b.cfg
    // names again stays at 2.
    auto place = [&](const std::string& f) { rank.emplace(f, rank.size()); };
    place(manifest);
    for (const std::string& f : files) {
        place(f);
        // Each definition file is parsed again here only to find its mesh keys.
        for (const parsed_line& l : parse_file(f))
            if (l.key == "mesh") place(mesh_path(l.value));
    }
    auto rank_of = [&](const std::string& f) {
        auto it = rank.find(f);
        // A file never placed ranks after all placed ones, together with every other unplaced
        // file.
        return it == rank.end() ? rank.size() : it->second;
    };
    // The sort is stable, so problems on the same file and line keep the order they were told in.
    std::stable_sort(problems.begin(), problems.end(), [&](const problem& a, const problem& b) {
        const size_t ra = rank_of(a.file), rb = rank_of(b.file);
        return ra != rb ? ra < rb : a.line < b.line;
    });
    // unique drops only a problem equal in file, line, kind and message to the one just before it.
    problems.erase(std::unique(problems.begin(), problems.end(),
                               [](const problem& a, const problem& b) {
                                   return a.file == b.file && a.line == b.line && a.kind == b.kind &&
                                          a.message == b.message;
                               }),
                   problems.end());
}

}  // namespace qvcheck
