// The report as text: per surface one line of figures, then one line per problem
// in the form PATH:LINE: message [kind], and for Vessels one per note in the form
// PATH:LINE: note: message [kind].
#pragma once
#include <ostream>

#include "planet_check.h"
#include "vessels_check.h"

namespace qvcheck {

void write_text_report(const planet_report& report, std::ostream& out);
void write_text_report(const vessels_report& report, std::ostream& out);

}  // namespace qvcheck
