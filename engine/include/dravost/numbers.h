// The number syntax of the engine's plain-text files: whole numbers (decimal or
// hexadecimal), numbers with a fraction and an exponent read in extended
// precision, and the three numbers of a vector value.
#pragma once
#include <cstdint>
#include <string>

#include "dravost/geometry.h"

namespace dravost {

int32_t read_int(const std::string& s);
long double read_number(const std::string& s);
// Three numbers parted by commas, or without a comma by blanks; missing ones are 0,
// a value without a separator is the third.
vec3 read_vec(const std::string& s);
// e^(exponent * ln base) in extended precision; exactly 1 when base <= 0.
long double power(long double base, long double exponent);

}  // namespace dravost
