// The real key an unknown key of a definition file was most likely meant to be.
#pragma once
#include <string>

namespace qvcheck {

// The known key closest to the text: one that differs only in letter case, or by at
// most two letters inserted, dropped, changed or swapped (one for short keys);
// empty when none is that close.
std::string nearest_key(const std::string& key);

}  // namespace qvcheck
