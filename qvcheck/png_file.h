// Writing a picture as a PNG file.
#pragma once
#include <string>

#include "map_picture.h"

namespace qvcheck {

// Writes the picture to the file (a path of the platform); false when it cannot be
// encoded or written.
bool write_png(const rgba_image& image, const std::string& path);

}  // namespace qvcheck
