#include "png_file.h"

#include <png.h>

#include <cstring>

std::string write_png(const std::string& path, int width, int height,
                      const std::vector<std::uint8_t>& rgba)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    // Colour type 6 even though every pixel is opaque: the loader expects RGBA.
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr))
        return path + ": " + image.message;
    return {};
}
