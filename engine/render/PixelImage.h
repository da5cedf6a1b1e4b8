#pragma once

// An RGBA image of 8-bit channels, rows from the top down: a captured frame, a screenshot.

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

struct PixelImage {
    using Pixel = std::array<std::uint8_t, 4>;

    int width = 0;
    int height = 0;
    // width * height * 4 bytes.
    std::vector<std::uint8_t> rgba;

    // x from the left, y from the top; out of range is std::out_of_range naming the point and size.
    Pixel At(int x, int y) const;
};

}  // namespace engine
