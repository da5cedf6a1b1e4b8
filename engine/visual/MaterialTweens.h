#pragma once

// Tweens of a renderer's material colours. Each plays in the renderer's world, targets the material
// (Tween::KillByTarget of the material stops it) and dies with the renderer, so Tween::KillAll on the
// renderer's object stops it too. Materials are shared: every renderer drawn with the material shows the
// change.
//   Tween::MaterialColor(renderer, Material::emissionColorProperty, Color::red, 0.1f).SetLoops(2,
//   LoopType::Yoyo);

#include <cstddef>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace engine::Tween {

// A colour property of the renderer's material at materialIndex; an error when it has none there.
TweenHandle MaterialColor(Renderer& renderer, std::string_view property, Color endColor, float duration,
                          std::size_t materialIndex = 0);
// The alpha of the main colour, leaving its other channels as others set them.
TweenHandle Fade(Renderer& renderer, float endAlpha, float duration, std::size_t materialIndex = 0);

}  // namespace engine::Tween
