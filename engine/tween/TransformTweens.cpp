/*
 * Builds tweens whose getters and setters read and write one transform. Each function passes a
 * small factory to OnTransform, which runs it with the runner of the object's world as the current
 * one and then sets the target. The general functions of Tween.h do the actual creation, and
 * register the tween with whichever runner is current at that moment.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"

namespace engine::Tween {

namespace {

// On the runner of the transform's world, targeting the transform and dying with its object.
template <class Make>
TweenHandle OnTransform(Transform& transform, Make&& make) {
    GameObject& object = transform.GetGameObject();
    // The factory has to run inside MakeFor, since the tween is added to a runner as it is made.
    // The transform is the key for killing by target, and the object is what the target watches.
    return MakeFor(object, [&] { return make().SetTarget(TweenTarget(&transform, object)); });
}

}  // namespace

TweenHandle Move(Transform& transform, Vector3 endPosition, float duration) {
    return OnTransform(transform, [&] {
        // These two functions outlive the call. Capturing the reference parameter by reference
        // binds them to the transform itself, not to this stack frame, so the transform must exist
        // whenever they run.
        return To([&transform] { return transform.Position(); },
                  [&transform](Vector3 p) { transform.SetPosition(p); }, endPosition, duration);
    });
}

TweenHandle LocalMove(Transform& transform, Vector3 endLocalPosition, float duration) {
    return OnTransform(transform, [&] {
        return To([&transform] { return transform.LocalPosition(); },
                  [&transform](Vector3 p) { transform.SetLocalPosition(p); }, endLocalPosition, duration);
    });
}

TweenHandle Rotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
    return OnTransform(transform, [&] {
        // The function arguments select the general Rotate overload, so this is no recursion.
        return Rotate([&transform] { return transform.Rotation(); },
                      [&transform](Quaternion q) { transform.SetRotation(q); }, endEuler, duration, mode);
    });
}

TweenHandle LocalRotate(Transform& transform, Vector3 endLocalEuler, float duration, RotateMode mode) {
    return OnTransform(transform, [&] {
        return Rotate([&transform] { return transform.LocalRotation(); },
                      [&transform](Quaternion q) { transform.SetLocalRotation(q); }, endLocalEuler, duration,
                      mode);
    });
}

TweenHandle Scale(Transform& transform, Vector3 endLocalScale, float duration) {
    return OnTransform(transform, [&] {
        return To([&transform] { return transform.LocalScale(); },
                  [&transform](Vector3 s) { transform.SetLocalScale(s); }, endLocalScale, duration);
    });
}

TweenHandle Scale(Transform& transform, float endUniformScale, float duration) {
    // One factor is spread over the three axes, so 2 becomes (2, 2, 2).
    return Scale(transform, Vector3::one * endUniformScale, duration);
}

TweenHandle PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return OnTransform(transform, [&] {
        // The punch is an offset to the local scale found at the start, not a scale to reach.
        return Punch([&transform] { return transform.LocalScale(); },
                     [&transform](Vector3 s) { transform.SetLocalScale(s); }, punch, duration, vibrato,
                     elasticity);
    });
}

}  // namespace engine::Tween
