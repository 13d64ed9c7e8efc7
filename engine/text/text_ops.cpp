// Small text operations (see text_ops.h).
#include "dravost/text_ops.h"

namespace dravost {

std::string lower_ascii(const std::string& s) {
    std::string r = s;
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

// Drops every byte at or below 32 (space, tab, CR, LF, NUL) from both ends; the unsigned cast
// keeps bytes above 127 from comparing negative and being trimmed.
std::string trim_controls(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
    return s.substr(b, e - b);
}

}  // namespace dravost
