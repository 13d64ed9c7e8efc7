// The report as one JSON object: the planet, its surfaces and its problems.
#pragma once
#include <ostream>
#include <string>

#include "planet_check.h"

namespace qvcheck {

void write_json_report(const planet_report& report, std::ostream& out);

// The text as a JSON string, quotes included.
std::string json_string(const std::string& text);

}  // namespace qvcheck
