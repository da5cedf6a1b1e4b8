#pragma once

// Screen pixels per canvas unit of a UI element, its own scale and its canvas's included: what a font
// size in canvas units becomes on the screen.

namespace engine {

class RectTransform;

float UiElementScale(const RectTransform& rect);

}  // namespace engine
