// The simulator's own bases made solid from the panel, and that taken back: qvbase's
// own run (the code of the command-line tool, qvbase/run.h) over the simulator's
// main folder, for every planet or the one shown, its report in the panel's report
// box, and the planet and surface lists read again after it.
#pragma once
#include <string>
#include <vector>

namespace qvcontrol {

// What the report box says before the first run.
extern const char* const bases_hint;

enum class base_action { make_solid, remove };

// qvbase's command line for an action: the main folder, --remove, and the planet
// (none: every planet).
std::vector<std::string> qvbase_arguments(base_action action, const std::string& planet);

// What the report box shows of a run: the command line, qvbase's standard output
// and error (a progress bar's redrawn line only as it was drawn last) and a last
// line on the outcome (its exit code: 0 done, 1 done with problems, 2 not run).
std::string bases_report(const std::vector<std::string>& args, const std::string& out, const std::string& err, int code);

// Runs qvbase for the planets the choice names, shows its report and lists the
// planets and the shown planet's surfaces again (the same planet stays shown).
void run_bases(base_action action);

}  // namespace qvcontrol
