// Looking up the definition file format's table (see dravost/definition_format.h)
// and writing lines by it.
#include "dravost/definition_format.h"

#include <cstdio>

namespace dravost {

namespace {

// Each entry must sit at the index of its own key, so definition_key_info can fetch an entry by
// the key's number without searching.
constexpr bool in_key_order() {
    for (size_t i = 0; i < definition_key_count; ++i)
        if (static_cast<size_t>(definition_keys[i].key) != i) return false;
    return true;
}
static_assert(in_key_order(), "the table follows the order of definition_key");
static_assert(definition_key_count == static_cast<size_t>(definition_key::sphere_heights) + 1,
              "every key has its entry");

// "key = value" for a key of the given kind; empty when the key takes another.
std::string keyed(definition_key key, value_kind kind, const std::string& value) {
    const definition_key_entry& e = definition_key_info(key);
    // A key written with the wrong kind of value gives an empty line rather than a malformed one.
    if (e.kind != kind) return std::string();
    return std::string(e.name) + " = " + value;
}

}  // namespace

// Linear scan with an exact, case-sensitive comparison; the first matching entry wins, and null
// means the name is no key.
const definition_key_entry* find_definition_key(std::string_view name) {
    for (const definition_key_entry& e : definition_keys)
        if (e.name == name) return &e;
    return nullptr;
}

const definition_key_entry& definition_key_info(definition_key key) {
    return definition_keys[static_cast<size_t>(key)];
}

std::string definition_number(double value, int32_t decimals) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(decimals), value);
    std::string s = buf;
    // Zeros are stripped only after a point, so "100" keeps its zeros; with 4 decimals, 1.25 gives
    // "1.2500" and then "1.25", and 3 gives "3.0000" and then "3".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // With 2 decimals, -0.001 prints as "-0.00", which the stripping above turns into "-0"; this
    // writes it as "0".
    if (s == "-0") s = "0";
    return s;
}

std::string definition_line(definition_key key) {
    const definition_key_entry& e = definition_key_info(key);
    // Only a key that takes no value is written as its bare name; any other key gives an empty
    // line.
    return e.kind == value_kind::none ? std::string(e.name) : std::string();
}

std::string definition_line(definition_key key, double number) {
    return keyed(key, value_kind::number, definition_number(number, definition_key_info(key).write_decimals));
}

std::string definition_line(definition_key key, double x, double y, double z) {
    const int32_t d = definition_key_info(key).write_decimals;
    return keyed(key, value_kind::vector,
                 definition_number(x, d) + ", " + definition_number(y, d) + ", " + definition_number(z, d));
}

std::string definition_line(definition_key key, const std::string& text) {
    return keyed(key, value_kind::text, text);
}

}  // namespace dravost
