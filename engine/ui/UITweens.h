#pragma once

// Tweens of UI values. Each plays in its object's world, targets its component (so
// Tween::KillByTarget(&group) stops it) and dies with it.
//   Tween::Fade(canvasGroup, 1.0f, 0.4f).SetDelay(openDelay).SetUpdate(TimeKind::Unscaled);

#include "engine/math/Vector2.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace engine

namespace engine::Tween {

// The group's alpha (kept within 0..1 by the group).
TweenHandle Fade(CanvasGroup& group, float endAlpha, float duration);
// The alpha of a text's or an image's colour, leaving its other channels as others set them.
TweenHandle Fade(Graphic& graphic, float endAlpha, float duration);
TweenHandle AnchoredMove(RectTransform& rect, Vector2 endAnchoredPosition, float duration);
// The pivot's screen position.
TweenHandle Move(RectTransform& rect, Vector2 endScreenPosition, float duration);

}  // namespace engine::Tween
