#pragma once

// The size of the screen a panel is on, in the canvas units its anchored positions use; panels slide
// in and out by fractions of it.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI {

// The portrait reference size when the panel is not on a canvas (built bare in code).
inline constexpr float FallbackScreenWidth = 1080.0f;
inline constexpr float FallbackScreenHeight = 1920.0f;

// The canvas size, each side falling back to the portrait reference when it is not known.
inline engine::Vector2 ScreenSizeOf(const engine::Component& panel) {
    const auto* rect = panel.GetGameObject().GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect != nullptr ? rect->GetCanvas() : nullptr;
    if (canvas == nullptr) return {FallbackScreenWidth, FallbackScreenHeight};
    const engine::Vector2 size = canvas->CanvasSize();
    return {size.x > 0.0f ? size.x : FallbackScreenWidth, size.y > 0.0f ? size.y : FallbackScreenHeight};
}

inline float ScreenHeightOf(const engine::Component& panel) {
    return ScreenSizeOf(panel).y;
}

}  // namespace Game::UI
