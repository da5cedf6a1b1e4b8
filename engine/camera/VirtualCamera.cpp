/*
 * Computes a camera's pose in two steps, position first and then rotation, and reports the result
 * as a camera state. Either step may return nothing, which leaves that part of the transform as it
 * stands. Targets are stored as references to game objects but are set and read as transforms,
 * with two small helpers converting between them.
 */
#include "engine/camera/VirtualCamera.h"

#include <optional>

#include "engine/fields/FieldTable.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Gives null when the reference yields no object, so callers need only one check for both an unset
// and an unavailable target.
Transform* TransformOf(const Ref<GameObject>& object) {
    GameObject* target = object.Get();
    return target ? &target->GetTransform() : nullptr;
}

Ref<GameObject> ObjectOf(Transform* target) {
    return target ? Ref<GameObject>(target->GetGameObject()) : nullptr;
}

}  // namespace

Transform* VirtualCamera::Follow() const {
    return TransformOf(follow);
}

void VirtualCamera::SetFollow(Transform* target) {
    follow = ObjectOf(target);
}

Transform* VirtualCamera::LookAt() const {
    return TransformOf(lookAt);
}

void VirtualCamera::SetLookAt(Transform* target) {
    lookAt = ObjectOf(target);
}

void VirtualCamera::SetFieldOfView(float degrees) {
    // At 0 or 180 degrees the tangent of the half angle is zero or unbounded, which leaves no
    // usable perspective.
    fieldOfView = Mathf::Clamp(degrees, 1.0f, 179.0f);
}

// A mode whose target or path is missing falls out of the switch and returns nothing, just like
// DoNothing, so the camera stays where it is.
std::optional<Vector3> VirtualCamera::BodyPosition() const {
    switch (body) {
        case CameraBody::DoNothing:
            break;
        case CameraBody::FollowTarget:
            if (const Transform* target = Follow()) {
                // With offset (0, 2, -5) and a target turned 180 degrees about up, TargetLocal
                // gives (0, 2, 5), while WorldSpace keeps the offset unchanged.
                const Vector3 offset =
                    binding == FollowBinding::TargetLocal ? target->Rotation() * followOffset : followOffset;
                return target->Position() + offset;
            }
            break;
        case CameraBody::TrackedDolly:
            if (const DollyPath* dolly = path.Get()) {
                const PathPose pose = dolly->EvaluatePose(pathPosition, positionUnits);
                // Rotating the offset by the pose makes it follow the path's bends instead of
                // pointing along fixed world axes.
                return pose.position + pose.rotation * pathOffset;
            }
            break;
    }
    return std::nullopt;
}

// Takes the position as an argument because looking at a target depends on where the body has just
// put the camera.
std::optional<Quaternion> VirtualCamera::AimRotation(Vector3 position) const {
    switch (aim) {
        case CameraAim::DoNothing:
            break;
        case CameraAim::LookAtTarget:
            if (const Transform* target = LookAt()) {
                const Vector3 direction = target->Position() - position;
                // A camera standing on its target has no direction to look in, so it keeps its
                // current rotation.
                if (direction.Normalized() != Vector3::zero) return Quaternion::LookRotation(direction);
            }
            break;
        case CameraAim::SameAsFollowTarget:
            if (const Transform* target = Follow()) return target->Rotation();
            break;
    }
    return std::nullopt;
}

// The time step is ignored: the pose goes straight to what the current targets and settings give,
// with no smoothing.
CameraState VirtualCamera::CalculateState(float) {
    // Only what the body and aim decide is written back: rewriting an unchanged pose through the
    // parent's inverse every frame would let it drift.
    Transform& transform = GetTransform();
    const std::optional<Vector3> placed = BodyPosition();
    if (placed) transform.SetPosition(*placed);
    // Read after the body's write, so the aim works from this update's position, or from the
    // existing one when the body decided nothing.
    const Vector3 position = transform.Position();
    if (const std::optional<Quaternion> turned = AimRotation(position)) transform.SetRotation(*turned);
    CameraState state;
    state.position = position;
    // Read back from the transform so that it holds the new aim or, without one, the rotation
    // already there.
    state.rotation = transform.Rotation();
    state.fieldOfView = fieldOfView;
    return state;
}

// The base camera's fields are included first; the rest go through accessors, so a field of view
// set from the table is clamped too.
void VirtualCamera::DescribeFields(FieldTable<VirtualCamera>& table) {
    table.Inherit<VirtualCameraBase>()
        .Property("follow", &VirtualCamera::Follow, &VirtualCamera::SetFollow)
        .Property("lookAt", &VirtualCamera::LookAt, &VirtualCamera::SetLookAt)
        .Property("body", &VirtualCamera::Body, &VirtualCamera::SetBody)
        .Property("followOffset", &VirtualCamera::FollowOffset, &VirtualCamera::SetFollowOffset)
        .Property("binding", &VirtualCamera::Binding, &VirtualCamera::SetBinding)
        .Property("path", &VirtualCamera::Path, &VirtualCamera::SetPath)
        .Property("pathPosition", &VirtualCamera::PathPosition, &VirtualCamera::SetPathPosition)
        .Property("positionUnits", &VirtualCamera::PositionUnits, &VirtualCamera::SetPositionUnits)
        .Property("pathOffset", &VirtualCamera::PathOffset, &VirtualCamera::SetPathOffset)
        .Property("aim", &VirtualCamera::Aim, &VirtualCamera::SetAim)
        .Property("fieldOfView", &VirtualCamera::FieldOfView, &VirtualCamera::SetFieldOfView);
}

}  // namespace engine
