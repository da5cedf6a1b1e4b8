#pragma once

// The height of the screen a panel is on, in the canvas units its anchored positions use; panels slide
// in and out by fractions of it.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI {

// The portrait reference height when the panel is not on a canvas (built bare in code).
inline constexpr float FallbackScreenHeight = 1920.0f;

inline float ScreenHeightOf(const engine::Component& panel) {
    const auto* rect = panel.GetGameObject().GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect != nullptr ? rect->GetCanvas() : nullptr;
    if (canvas == nullptr) return FallbackScreenHeight;
    const float height = canvas->CanvasSize().y;
    return height > 0.0f ? height : FallbackScreenHeight;
}

}  // namespace Game::UI
