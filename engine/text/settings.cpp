// Reading the engine's settings file (see settings.h).
#include "text/settings.h"

#include "dravost/settings_keys.h"
#include "dravost/settings_text.h"
#include "file_system.h"

namespace dravost {

// Each parsed line carries its value read every way (text, int, flag, number), and the key picks
// which reading lands in which field; flags take bval, which is true only when the value reads as
// exactly 1, so "spherelock = 2" sets false.
void apply_settings(engine_settings& s, const parsed_lines& lines) {
    namespace key = settings_key;
    for (const parsed_line& r : lines) {
        const std::string& k = r.key;
        if (k == key::ugvspd) s.ugvspd = r.fval;
        else if (k == key::pleps) s.pleps = r.fval;
        else if (k == key::cfgdir) s.cfgdir = r.value;
        else if (k == key::acceps) s.acceps = r.fval;
        else if (k == key::altlimit) s.altlimit = r.fval;
        else if (k == key::spherelock) s.spherelock = r.bval;
        else if (k == key::checklimit) s.checklimit = r.bval;
        else if (k == key::vtilt) s.vtilt = r.bval;
        else if (k == key::implement) s.implement = r.ival;
    }
}

engine_settings read_settings_file(const std::string& path) {
    engine_settings s;
    // A missing file leaves every default in place; vtilt is cleared after the file is applied, so
    // a vtilt line in the file never survives.
    if (is_file(path)) apply_settings(s, parse_file(path));
    s.vtilt = false;
    return s;
}

}  // namespace dravost
