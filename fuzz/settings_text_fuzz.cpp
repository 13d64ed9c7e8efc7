// Fuzz target: the settings text grammar on arbitrary bytes. Beyond surviving, the
// accepted lines must be well formed, line ends and a byte 26 must act as the
// grammar says, and plain whole numbers must read as themselves in every view.
#include <cstdint>
#include <string>

#include "dravost/settings_text.h"
#include "fuzz_support.h"
#include "text/settings.h"

using namespace dravost;

namespace {

bool same_lines(const parsed_lines& a, const parsed_lines& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].key != b[i].key || a[i].value != b[i].value) return false;
    return true;
}

bool has_any(const std::string& s, const char* bytes, size_t n) {
    return s.find_first_of(std::string(bytes, n)) != std::string::npos;
}

// Up to 9 decimal digits and nothing else: a number every view must read exactly.
bool plain_whole_number(const std::string& v) {
    if (v.empty() || v.size() > 9) return false;
    for (char c : v)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const parsed_lines lines = parse_text(text);
    FUZZ_CHECK(lines.size() <= split_lines(text).size(), "more records than lines");

    const bool has_brace = text.find('{') != std::string::npos;
    static const char key_never[] = {' ', '\t', '=', '{', '\n', '\r', 26};
    static const char value_never[] = {'\n', '\r', 26, '{', ';'};
    for (const parsed_line& r : lines) {
        FUZZ_CHECK(!has_any(r.key, key_never, sizeof key_never), "a key holds a blank, '=', '{' or a line end");
        FUZZ_CHECK(!has_any(r.value, value_never, sizeof value_never), "a value holds a line end, '{' or ';'");
        // "//" ends a value only where the two slashes stand side by side in the line;
        // a brace comment between them leaves both in the value.
        if (!has_brace)
            FUZZ_CHECK(r.value.find("//") == std::string::npos, "a value holds a '//' comment");
        FUZZ_CHECK(r.value.empty() || (r.value[0] != ' ' && r.value[0] != '\t'), "a value starts with a blank");
        FUZZ_CHECK(r.bval == (r.ival == 1), "bval is not 'ival is 1'");
        if (plain_whole_number(r.value)) {
            const double n = static_cast<double>(std::stol(r.value));
            FUZZ_CHECK(r.fval == n && r.ival == static_cast<int32_t>(n) && r.vec.z == n && r.vec.x == 0,
                       "a plain whole number does not read as itself");
        }
    }

    // CR LF ends a line as LF does.
    std::string crlf;
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    FUZZ_CHECK(same_lines(parse_text(crlf), lines), "CR LF line ends read differently from LF");

    // A byte 26 ends the text.
    size_t eof = text.find('\x1a');
    if (eof != std::string::npos)
        FUZZ_CHECK(same_lines(parse_text(text.substr(0, eof)), lines), "text after a byte 26 was read");

    // The engine puts whatever the lines say in force without failing.
    engine_settings s;
    apply_settings(s, lines);
    return 0;
}
