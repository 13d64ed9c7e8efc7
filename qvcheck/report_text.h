// The report as text: per surface one line of figures, then one line per problem
// in the form PATH:LINE: message.
#pragma once
#include <ostream>

#include "planet_check.h"

namespace qvcheck {

void write_text_report(const planet_report& report, std::ostream& out);

}  // namespace qvcheck
