// Reading the engine's settings file (see settings.h).
#include "settings.h"

#include "paths.h"

const char* const settingsfile = "dravost\\quarvel.cfg";

// Keys match exactly; records with other keys are ignored, and a later record with the same key
// overrides an earlier one.
void applysettings(settingstyp& s, const preca& records) {
    for (const parserectyp& r : records) {
        const std::string& k = r.key;
        if (k == "ugvspd") s.ugvspd = r.fval;
        else if (k == "pleps") s.pleps = r.fval;
        else if (k == "cfgdir") s.cfgdir = r.value;
        else if (k == "acceps") s.acceps = r.fval;
        else if (k == "altlimit") s.altlimit = r.fval;
        else if (k == "spherelock") s.spherelock = r.bval;
        else if (k == "checklimit") s.checklimit = r.bval;
        else if (k == "vtilt") s.vtilt = r.bval;
        else if (k == "implement") s.implement = r.ival;
    }
}

settingstyp loadsettings() {
    settingstyp s;
    // Without the file, the defaults of settingstyp stand.
    if (fileexists(settingsfile)) applysettings(s, parseset(settingsfile));
    // Set after the file is applied, so any vtilt record is overridden.
    s.vtilt = false;
    return s;
}
