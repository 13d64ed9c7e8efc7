// Fixed-point number texts (see number_text.h).
#include "number_text.h"

#include <cstdio>

static std::string fixed_text(double v, int decimals) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

std::string metres_text(double v) { return fixed_text(v, 6); }
std::string degrees_text(double v) { return fixed_text(v, 10); }
