// The numbers of mesh files, read fast: a mesh holds millions of them. A number
// text of the ordinary kind (a sign, up to 19 digits, a point and up to 18 more)
// is read straight from the file's bytes with the very operations of the general
// number reader, so it gives the same bits; any other text goes to that reader.
#pragma once
#include <cstdint>

namespace dravost {

// read_number of the text between begin and end.
long double read_mesh_number(const char* begin, const char* end);
// read_int of the text between begin and end.
int32_t read_mesh_int(const char* begin, const char* end);

// The same for the field that starts at `p` (a field runs to the next blank, tab,
// ";" or `end`) when its text is of the ordinary kind: true, with `p` moved past
// it. False, `p` left where it was, when it is of another kind: the caller then
// reads its line field by field.
bool read_plain_mesh_number(const char*& p, const char* end, long double& value);
bool read_plain_mesh_int(const char*& p, const char* end, int32_t& value);

}  // namespace dravost
