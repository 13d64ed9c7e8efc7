// PNG files (see png_file.h) through stb's image writer, encoded in memory and
// written whole through the platform's file access, so a full disc is a failure and
// not a short file.
#include "png_file.h"

#include "file_system.h"
#include "io_errors.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace qvcheck {

namespace {

void append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

bool write_png(const rgba_image& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0) return false;
    std::string bytes;
    if (!stbi_write_png_to_func(append, &bytes, image.width, image.height, 4, image.pixels.data(), image.width * 4))
        return false;
    return replace_file(path, bytes) == io_ok;
}

}  // namespace qvcheck
