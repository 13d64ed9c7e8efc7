// Small operations on the system's 8-bit texts: trimming and letter case.
#pragma once
#include <string>

namespace dravost {

// The text without the characters of code 32 or below at both ends.
std::string trim_controls(const std::string& s);
// The text with only the letters A to Z made small (manifest lines, file names).
std::string lower_ascii(const std::string& s);

}  // namespace dravost
