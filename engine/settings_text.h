// The line grammar of the engine's plain-text files (settings file, surface
// definition files) and its number syntax. The control panel compiles this module
// in as well, so both read the settings file alike.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "geometry.h"

// One accepted line, with its value in every view; callers pick the view that suits
// the key.
struct parserectyp {
    std::string key;
    std::string value;
    int32_t ival = 0;
    bool bval = false;
    double fval = 0;
    double pair[3] = {0, 0, 0};
    vectyp vec;
};

// The accepted lines of one file, in file order.
using preca = std::vector<parserectyp>;

// Splits a text into lines: LF or CR LF ends a line, a lone CR is dropped, a byte 26
// ends the text, the last line needs no line end.
std::vector<std::string> splitlines(const std::string& text);

// The records of a text, by the line grammar.
preca parsetext(const std::string& text);
// The records of a file; an empty list when it cannot be opened or read.
preca parseset(const std::string& path);

// 1-based position of the first / last occurrence of c, 0 when there is none.
int findchar(const std::string& s, char c);
int findlastchar(const std::string& s, char c);

int32_t readint(const std::string& s);
long double readnum(const std::string& s);
void readpair(const std::string& s, double& a, double& b);
vectyp readvec(const std::string& s);
// e^(exponent * ln base) in extended precision; exactly 1 when base <= 0.
long double power(long double base, long double exponent);

// The text without the characters of code 32 or below at both ends.
std::string trimctl(const std::string& s);
