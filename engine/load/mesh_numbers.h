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

}  // namespace dravost
