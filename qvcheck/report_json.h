// The report as one JSON object: the planet, its surfaces and its problems; for
// Vessels the classes, the surfaces in the vessel's frame, the problems and notes.
#pragma once
#include <ostream>
#include <string>

#include "planet_check.h"
#include "vessels_check.h"

namespace qvcheck {

void write_json_report(const planet_report& report, std::ostream& out);
void write_json_report(const vessels_report& report, std::ostream& out);

// The text as a JSON string, quotes included.
std::string json_string(const std::string& text);

}  // namespace qvcheck
