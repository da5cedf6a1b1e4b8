#pragma once

// A rectangle of whole pixels from the bottom-left corner of a framebuffer, as OpenGL viewports take it.

namespace engine {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace engine
