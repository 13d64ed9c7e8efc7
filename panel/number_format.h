// The settings number format: how the panel shows and writes the four number
// settings ("0.3000", "2", "-2.2500", "50000").
#pragma once
#include <string>

namespace qvcontrol {

// The number rounded to the nearest multiple of 0.0001 (ties to even, carried into
// the integer part), in 80-bit arithmetic: the integer part in plain digits (all of
// them, however large), then a point and exactly four digits unless the fraction is
// zero; "-" only for a non-zero result; "0" for a value that is not finite.
std::string format_setting_number(long double x);

}  // namespace qvcontrol
