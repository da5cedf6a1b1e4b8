/*
 * Keeps one distance along a path, moves it each update and places the object at the pose found
 * there. Setters that change the path or distance place the object immediately, while a change of
 * speed or wrap mode shows at the next update. The forward flag combines with the sign of
 * followSpeed to give the direction of travel.
 */
#include "engine/camera/PathFollower.h"

#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Mathf.h"

namespace engine {

PathFollower::PathFollower() : Component(Phase::Update) {}

void PathFollower::SetPath(DollyPath* newPath) {
    path = Ref<DollyPath>(newPath);
    Place();
}

void PathFollower::SetDistance(float value) {
    distance = value;
    // Without a path there is no length to clamp to, so the value is kept as given.
    if (DollyPath* current = path.Get()) distance = Mathf::Clamp(distance, 0.0f, current->Length());
    Place();
}

float PathFollower::Percent() const {
    const DollyPath* current = path.Get();
    const float length = current ? current->Length() : 0.0f;
    // A missing or zero-length path reads as 0 rather than dividing by zero.
    return length > 0.0f ? distance / length : 0.0f;
}

void PathFollower::SetPercent(float value) {
    const DollyPath* current = path.Get();
    SetDistance(current ? Mathf::Clamp01(value) * current->Length() : 0.0f);
}

void PathFollower::Update() {
    DollyPath* current = path.Get();
    if (!current) return;
    const float step = followSpeed * GetServices().GetTime().DeltaTime();
    if (step != 0.0f) Advance(forward ? step : -step, current->Length());
    // Runs even when the step is zero, so a standing object stays on a path that itself moves.
    Place();
}

void PathFollower::Advance(float step, float length) {
    // Also guards the ping-pong loop: at length 0 a distance of 5 would flip between -5 and 5
    // forever.
    if (!(length > 0.0f)) {
        distance = 0.0f;
        return;
    }
    distance += step;
    switch (wrapMode) {
        case FollowWrapMode::Clamp:
            distance = Mathf::Clamp(distance, 0.0f, length);
            break;
        case FollowWrapMode::Loop:
            distance = Mathf::Repeat(distance, length);
            break;
        case FollowWrapMode::PingPong:
            // Reflect off either end as often as the step needs.
            while (distance > length || distance < 0.0f) {
                // On a length of 10, reaching 13 reflects to 7 and flips forward once; reaching 25
                // goes to -5, then 5, flipping twice.
                distance = distance > length ? 2.0f * length - distance : -distance;
                forward = !forward;
            }
            break;
    }
}

void PathFollower::Place() {
    DollyPath* current = path.Get();
    if (!current) return;
    const PathPose pose = current->EvaluatePose(distance, PathUnits::Distance);
    Transform& transform = GetTransform();
    transform.SetPosition(pose.position);
    if (!applyRotation) return;
    // Travel runs towards the start when exactly one of negative speed and cleared forward holds;
    // with both, the two signs cancel.
    const bool backwards = (followSpeed < 0.0f) == forward;
    transform.SetRotation(backwards ? pose.rotation * Quaternion::AngleAxis(180.0f, Vector3::up)
                                    : pose.rotation);
}

void PathFollower::DescribeFields(FieldTable<PathFollower>& table) {
    table.Property("path", &PathFollower::Path, &PathFollower::SetPath)
        .Property("followSpeed", &PathFollower::FollowSpeed, &PathFollower::SetFollowSpeed)
        .Property("wrapMode", &PathFollower::WrapMode, &PathFollower::SetWrapMode)
        .Property("applyRotation", &PathFollower::ApplyRotation, &PathFollower::SetApplyRotation)
        .Property("distance", &PathFollower::Distance, &PathFollower::SetDistance);
}

}  // namespace engine
