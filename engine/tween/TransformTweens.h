#pragma once

// Tweens of a transform's position, rotation and scale. Each plays in its object's world, targets the
// transform (so KillByTarget(&transform) stops them) and dies with its game object.
//   Tween::LocalRotate(viewRoot, {0, 360, 0}, 6.0f, RotateMode::AddLocal)
//       .SetEase(Ease::Linear).SetLoops(-1);

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTypes.h"

namespace engine::Tween {

TweenHandle Move(Transform& transform, Vector3 endPosition, float duration);
TweenHandle LocalMove(Transform& transform, Vector3 endLocalPosition, float duration);
TweenHandle Rotate(Transform& transform, Vector3 endEuler, float duration,
                   RotateMode mode = RotateMode::ShortestPath);
TweenHandle LocalRotate(Transform& transform, Vector3 endLocalEuler, float duration,
                        RotateMode mode = RotateMode::ShortestPath);
TweenHandle Scale(Transform& transform, Vector3 endLocalScale, float duration);
TweenHandle Scale(Transform& transform, float endUniformScale, float duration);
TweenHandle PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                       float elasticity = 1.0f);

}  // namespace engine::Tween
