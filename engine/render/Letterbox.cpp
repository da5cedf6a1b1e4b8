/*
 * Computes one scale and one centred rectangle in the constructor, which the conversions then
 * reuse. WindowToScreen and ScreenToWindow undo each other apart from float rounding; both flip y,
 * because the two spaces start at opposite edges. PixelViewport flips it as well, to count from
 * the window's bottom.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

void RequirePositive(Vector2 size, const char* what) {
    // Written as a test for positive values so that NaN fails it too.
    if (size.x > 0.0f && size.y > 0.0f) return;
    std::ostringstream message;
    message << "Letterbox: the " << what << " size must be positive, not " << size;
    throw std::invalid_argument(message.str());
}

int RoundToPixel(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

Letterbox::Letterbox(Vector2 screen, Vector2 window) : screenSize(screen), windowSize(window) {
    RequirePositive(screen, "screen");
    RequirePositive(window, "window");
    // The smaller ratio makes both sides fit: a 600 x 800 screen in a 1200 x 800 window gives
    // min(2, 1) = 1 and content {300, 0, 600, 800}.
    scale = std::min(window.x / screen.x, window.y / screen.y);
    const Vector2 fitted = screen * scale;
    content = {(window.x - fitted.x) * 0.5f, (window.y - fitted.y) * 0.5f, fitted.x, fitted.y};
}

Vector2 Letterbox::WindowToScreen(Vector2 windowPoint) const {
    const Vector2 inContent = (windowPoint - content.Position()) / scale;
    return {inContent.x, screenSize.y - inContent.y};
}

Vector2 Letterbox::ScreenToWindow(Vector2 screenPoint) const {
    return {content.x + screenPoint.x * scale, content.y + (screenSize.y - screenPoint.y) * scale};
}

PixelRect Letterbox::PixelViewport() const {
    // Rounding the edges, not the size, keeps the two bars within a pixel of each other.
    const int left = RoundToPixel(content.XMin());
    const int right = RoundToPixel(content.XMax());
    const int bottom = RoundToPixel(windowSize.y - content.YMax());
    const int top = RoundToPixel(windowSize.y - content.YMin());
    return {left, bottom, right - left, top - bottom};
}

}  // namespace engine
