// A planet's manifest as qvbase changes it: its own lines (names starting with
// "qvbase_", in any letter case) taken out wherever they stand, its new ones added
// at the end as the control panel adds a surface (the name and CR LF); every other
// byte stays as it was.
#pragma once
#include <string>
#include <vector>

// The prefix of every name qvbase writes: surfaces, definition files, meshes.
extern const char* const qvbase_prefix;

// True when a manifest line or a file name is one of qvbase's.
bool is_qvbase_name(const std::string& name);

// The manifest text with qvbase's lines taken out and the names added after the
// lines that stay. A last line without a line end gets CR LF before the first name.
std::string manifest_with(const std::string& manifest, const std::vector<std::string>& names);
// How many of the manifest's lines are qvbase's, and how many are not.
struct manifest_lines {
    int ours = 0;
    int others = 0;
};
manifest_lines count_manifest_lines(const std::string& manifest);
