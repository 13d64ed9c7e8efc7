// How the simulator reads its own configuration texts (planet files, base files):
// "key = value" items found anywhere before a line END_PARSE, blocks opened by a
// line that starts with their keyword, and numbers read one after another until
// one does not read.
#pragma once
#include <string>
#include <vector>

// The text without blanks and tabs at both ends.
std::string trim_blanks(const std::string& s);
// The text before its first ';'.
std::string cut_comment(const std::string& s);
// The text with its letters A to Z made capital.
std::string upper_ascii(const std::string& s);
// The first word (parted by blanks or tabs) and what follows it, trimmed.
std::string first_word(const std::string& s);
std::string after_first_word(const std::string& s);

// The value of the first item "key = value" (key in any letter case, ';' starts a
// comment) among the lines before a line that starts with END_PARSE; false when
// there is none.
bool find_item(const std::vector<std::string>& lines, const std::string& key, std::string& value);
// The index of the first line that starts with the keyword (not indented), or -1.
int find_block(const std::vector<std::string>& lines, const std::string& keyword);

// Reads up to `most` numbers from the start of the text, one after another, each
// after blanks; stops at the first that does not read. Answers how many it read.
int read_numbers(const std::string& s, double* out, int most);
