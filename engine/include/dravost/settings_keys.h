// The keys of the settings file "dravost\quarvel.cfg", matched exactly and
// case-sensitively. The engine reads them; the control panel reads and writes them.
#pragma once

namespace dravost::settings_key {

constexpr const char* ugvspd = "ugvspd";
constexpr const char* pleps = "pleps";
constexpr const char* cfgdir = "cfgdir";
constexpr const char* acceps = "acceps";
constexpr const char* altlimit = "altlimit";
constexpr const char* spherelock = "spherelock";
constexpr const char* checklimit = "checklimit";
constexpr const char* vtilt = "vtilt";
constexpr const char* implement = "implement";

}  // namespace dravost::settings_key
