/*
 * Keeps a framebuffer, its colour texture and its depth renderbuffer at one shared size, and
 * copies the finished picture back to memory. Resize has to come before Bind or Read, because
 * until then the framebuffer name is 0, which GL takes as the default framebuffer. Resize and Read
 * both leave framebuffer 0 bound, so a caller must Bind again before drawing on.
 */
#include "engine/render/RenderTarget.h"

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/render/GlError.h"
#include "engine/render/OpenGl.h"

namespace engine {

RenderTarget::~RenderTarget() {
    Release();
}

void RenderTarget::Release() {
    // GL ignores the name 0 in these calls, so a target that was never sized can be released too,
    // and zeroing the names makes a second call harmless.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depthBuffer);
    glDeleteTextures(1, &colorTexture);
    framebuffer = depthBuffer = colorTexture = 0;
}

void RenderTarget::Resize(int newWidth, int newHeight) {
    if (newWidth <= 0 || newHeight <= 0) {
        throw std::invalid_argument("RenderTarget::Resize: the size must be positive, not " +
                                    std::to_string(newWidth) + " x " + std::to_string(newHeight));
    }
    // An unchanged size keeps the buffers and their contents, so asking again each frame costs
    // nothing. A real change makes new ones, so a texture name fetched earlier no longer holds.
    if (newWidth == width && newHeight == height) return;
    Release();
    width = newWidth;
    height = newHeight;

    glGenTextures(1, &colorTexture);
    glBindTexture(GL_TEXTURE_2D, colorTexture);
    // The null pointer reserves storage without filling it: the pixels are undefined until the
    // first clear or draw.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Read back pixel for pixel by the grade pass: no filtering.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);

    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);

    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    // The check looks at the bound framebuffer, so it comes before the unbinding, which in turn
    // comes before the throw.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("RenderTarget::Resize: the " + std::to_string(width) + " x " +
                                 std::to_string(height) + " framebuffer is incomplete (status " +
                                 std::to_string(status) + ")");
    }
    ThrowOnGlError("RenderTarget::Resize");
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The viewport is not part of a framebuffer's state, so it has to follow each bind.
    glViewport(0, 0, width, height);
}

PixelImage RenderTarget::Read() const {
    PixelImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    ThrowOnGlError("RenderTarget::Read");
    // GL rows run bottom up.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> row(rowBytes);
    // Swaps rows from the outside in: with height 5, rows 0 and 4, then 1 and 3, while row 2
    // stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* topRow = image.rgba.data() + static_cast<std::size_t>(top) * rowBytes;
        std::uint8_t* bottomRow = image.rgba.data() + static_cast<std::size_t>(bottom) * rowBytes;
        std::memcpy(row.data(), topRow, rowBytes);
        std::memcpy(topRow, bottomRow, rowBytes);
        std::memcpy(bottomRow, row.data(), rowBytes);
    }
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace engine
