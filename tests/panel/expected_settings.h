// The settings file that a Save writes, spelt out line by line, for the tests on the
// in-memory window and on the real one.
#pragma once
#include <string>

// Each argument is pasted verbatim after its key, so callers pass the text Save should write (for
// instance "0.5"), not a number. The header, blank lines, tabs and comment wording must match the
// written file character for character, CR LF endings included.
inline std::string expected_settings_file(const std::string& ugvspd, const std::string& cfgdir, const std::string& acceps,
                          const std::string& altlimit, const std::string& spherelock, const std::string& checklimit,
                          const std::string& implement, const std::string& vtilt) {
    // Only cfgdir is followed by a blank before its tab. The other keys use tabs alone: two for
    // most, and three for vtilt.
    return "{\r\n"
           "Quarvel config file.\r\n"
           "1 is true, 0 is false, all numbers is double, string without spaces.\r\n"
           "}\r\n"
           "\r\n"
           "{General}\r\n"
           "ugvspd=" + ugvspd +
           "\t\t//Uprun coefficient ( [(m/ugvspd)/s]*(1/timewrap) - vertical speed of the vessel when underground)\r\n"
           "cfgdir=" + cfgdir + " \t//Config directory (Where collision cfg's, not dll, is stored)\r\n"
           "acceps=" + acceps +
           "\t\t//Collision accuracy (No influence on the performance - O-Core problems magnitude only)\r\n"
           "altlimit=" + altlimit + "\t\t//Altitude limit (No collisio calculations when you're above it)\r\n"
           "\r\n"
           "{Performance}\r\n"
           "spherelock=" + spherelock +
           "\t\t//Locks the sphere altitude (Cannot go below Orbiter's default sphere - removes a lot of bugs, but "
           "looks badly with irregular asteroids)\r\n"
           "checklimit=" + checklimit + "\t\t//OBSOLETE for engine 1\r\n"
           "implement=" + implement + "\t\t//Engine implementation\r\n"
           "vtilt=" + vtilt + "\t\t\t//Vessel tilting (4x performance slowdown & DG only)\r\n";
}
