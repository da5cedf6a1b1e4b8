/*
 * Reads one pixel from the packed bytes after checking the point against width and height; the
 * length of rgba is not checked, so it must match them.
 */
#include "engine/render/PixelImage.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine {

PixelImage::Pixel PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        throw std::out_of_range("PixelImage::At(" + std::to_string(x) + ", " + std::to_string(y) +
                                ") outside a " + std::to_string(width) + " x " + std::to_string(height) +
                                " image");
    }
    // Widened before multiplying so that a large image does not overflow int. In an image 10 wide,
    // (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::size_t offset =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[offset], rgba[offset + 1], rgba[offset + 2], rgba[offset + 3]};
}

}  // namespace engine
