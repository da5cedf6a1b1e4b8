#pragma once

// Fits the portrait screen the game sees into a window of any shape: the largest centred rectangle
// with the screen's aspect, with bars outside it. Window points run from the window's top-left, y down
// (as SDL and ImGui give them); screen points from the screen's bottom-left, y up (touches, the UI).

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Letterbox {
public:
    // Both sizes must be positive, else std::invalid_argument.
    Letterbox(Vector2 screenSize, Vector2 windowSize);

    // Window units per screen pixel.
    float Scale() const { return scale; }
    // Where the screen lies in the window, from the window's top-left.
    Rect ContentRect() const { return content; }
    bool Contains(Vector2 windowPoint) const { return content.Contains(windowPoint); }

    Vector2 WindowToScreen(Vector2 windowPoint) const;
    Vector2 ScreenToWindow(Vector2 screenPoint) const;
    // The content rectangle rounded to whole pixels from the window's bottom-left (a GL viewport).
    PixelRect PixelViewport() const;

private:
    Vector2 screenSize;
    Vector2 windowSize;
    float scale;
    Rect content;
};

}  // namespace engine
