// Why a manifest line names no definition file: the reasons authors trip over.
#pragma once
#include <string>

namespace qvcheck {

// The message for a manifest line (as written) of the planet's folder (a system
// path, backslashes) whose definition file does not exist: a leading or trailing
// blank, an empty line, a file that differs only in letter case (where names are
// case-sensitive), or simply no such file.
std::string manifest_reason(const std::string& folder, const std::string& line);

}  // namespace qvcheck
