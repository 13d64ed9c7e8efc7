// The keys of a surface definition file the loader acts on (it ignores all
// others): the loader's list, which the checking tool suggests spellings from.
#pragma once

namespace dravost {

inline constexpr const char* surface_file_keys[] = {
    "base-lon", "base-lat", "x-off", "y-off", "palt", "POS", "SCALE", "ROT", "psa", "pea",
    "!surface", "!planet", "mesh", "!pstr(block)", "!pstr", "p0", "p1", "p2", "!pend"};

}  // namespace dravost
