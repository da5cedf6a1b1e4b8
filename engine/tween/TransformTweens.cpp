#include "engine/tween/TransformTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine::Tween {

namespace {

TweenTarget TargetOf(Transform& transform) {
    return TweenTarget(&transform, transform.GetGameObject());
}

}  // namespace

TweenHandle Move(Transform& transform, Vector3 endPosition, float duration) {
    return To([&transform] { return transform.Position(); },
              [&transform](Vector3 p) { transform.SetPosition(p); }, endPosition, duration)
        .SetTarget(TargetOf(transform));
}

TweenHandle LocalMove(Transform& transform, Vector3 endLocalPosition, float duration) {
    return To([&transform] { return transform.LocalPosition(); },
              [&transform](Vector3 p) { transform.SetLocalPosition(p); }, endLocalPosition, duration)
        .SetTarget(TargetOf(transform));
}

TweenHandle Rotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
    return Rotate([&transform] { return transform.Rotation(); },
                  [&transform](Quaternion q) { transform.SetRotation(q); }, endEuler, duration, mode)
        .SetTarget(TargetOf(transform));
}

TweenHandle LocalRotate(Transform& transform, Vector3 endLocalEuler, float duration, RotateMode mode) {
    return Rotate([&transform] { return transform.LocalRotation(); },
                  [&transform](Quaternion q) { transform.SetLocalRotation(q); }, endLocalEuler, duration,
                  mode)
        .SetTarget(TargetOf(transform));
}

TweenHandle Scale(Transform& transform, Vector3 endLocalScale, float duration) {
    return To([&transform] { return transform.LocalScale(); },
              [&transform](Vector3 s) { transform.SetLocalScale(s); }, endLocalScale, duration)
        .SetTarget(TargetOf(transform));
}

TweenHandle Scale(Transform& transform, float endUniformScale, float duration) {
    return Scale(transform, Vector3::one * endUniformScale, duration);
}

TweenHandle PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch([&transform] { return transform.LocalScale(); },
                 [&transform](Vector3 s) { transform.SetLocalScale(s); }, punch, duration, vibrato,
                 elasticity)
        .SetTarget(TargetOf(transform));
}

}  // namespace engine::Tween
