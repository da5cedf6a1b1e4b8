#pragma once

// An offscreen framebuffer: an RGBA8 colour texture and a depth buffer of one size, made (and remade)
// when it is sized. It needs its context to be current.

#include "engine/render/PixelImage.h"

namespace engine {

class RenderTarget {
public:
    RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    // Remakes the buffers when the size changes; sizes must be positive (std::invalid_argument).
    void Resize(int newWidth, int newHeight);
    int Width() const { return width; }
    int Height() const { return height; }

    // Draws go here, over the whole target.
    void Bind() const;
    unsigned int ColorTexture() const { return colorTexture; }
    unsigned int Framebuffer() const { return framebuffer; }

    // The colour buffer, top row first, with alpha set opaque.
    PixelImage Read() const;

private:
    void Release();

    int width = 0;
    int height = 0;
    unsigned int framebuffer = 0;
    unsigned int colorTexture = 0;
    unsigned int depthBuffer = 0;
};

}  // namespace engine
