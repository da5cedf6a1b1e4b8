/*
 * Checks an image and hands it to stb_image_write, turning both a bad image and a failed write
 * into exceptions.
 */
#include "engine/render/PngFile.h"

#include <stb_image_write.h>

#include <stdexcept>

namespace engine {

void WritePng(const PixelImage& image, const std::filesystem::path& file) {
    const int channels = 4;
    // The writer gets no buffer length and would read past the end of a short one, so the byte
    // count is checked first.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * channels) {
        throw std::runtime_error("WritePng '" + file.string() +
                                 "': the image has no pixels or the wrong byte count");
    }
    if (stbi_write_png(file.c_str(), image.width, image.height, channels, image.rgba.data(),
                       image.width * channels) == 0) {
        throw std::runtime_error("WritePng '" + file.string() + "': the file cannot be written");
    }
}

}  // namespace engine
