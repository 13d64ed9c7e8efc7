// The line grammar of the engine's plain-text files (settings file, surface
// definition files): "key = value" lines, comments, and every view of a value.
// The control panel compiles this module in as well, so both read the settings
// file alike.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "dravost/geometry.h"

namespace dravost {

// One accepted line, with its value in every view; callers pick the view that suits
// the key.
struct parsed_line {
    std::string key;
    std::string value;
    int32_t ival = 0;
    bool bval = false;
    double fval = 0;
    vec3 vec;
    int32_t line = 0;  // its 1-based line in the text
};

// The accepted lines of one file, in file order.
using parsed_lines = std::vector<parsed_line>;

// Splits a text into lines: LF or CR LF ends a line, a lone CR is dropped, a byte 26
// ends the text, the last line needs no line end.
std::vector<std::string> split_lines(const std::string& text);

// The lines of a text the grammar accepts.
parsed_lines parse_text(const std::string& text);
// The accepted lines of a file; none when it cannot be opened or read.
parsed_lines parse_file(const std::string& path);

}  // namespace dravost
