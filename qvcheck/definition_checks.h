// Checks of a definition file's accepted lines that need no loading, by the
// format's table: keys it does not know, values that are not numbers where numbers
// are read, values after keys that take none, and placement keys that come too
// late to place anything.
#pragma once
#include <cstdint>
#include <string>

#include "dravost/settings_text.h"
#include "problems.h"

namespace qvcheck {

// What the lines show beyond their problems.
struct definition_lines_facts {
    int32_t first_maker_line = 0;  // the first line that makes triangles; 0 when none does
};

// Appends the problems of a definition file's lines (path as the system writes it).
definition_lines_facts check_definition_lines(const std::string& path, const dravost::parsed_lines& lines,
                                              problem_list& out);

// True when the text (blanks and control characters around it aside) is a number
// the way it is meant: a sign, digits with a point, an exponent; and the engine
// reads it as that number (an upper-case E after a point it does not).
bool reads_as_written(const std::string& text);

}  // namespace qvcheck
