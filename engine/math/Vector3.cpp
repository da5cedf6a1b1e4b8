/*
 * Implements the 3-D operations built on length, angle and projection, plus the damped follow
 * step. None of them keeps state; SmoothDamp changes the velocity its caller passes in.
 */
#include "engine/math/Vector3.h"

#include <ostream>

namespace engine {

Vector3 Vector3::Normalized() const {
    const float length = Magnitude();
    return length > Mathf::kNormalizeEpsilon ? *this / length : zero;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    // atan2 keeps precision for nearly parallel vectors, where acos of the dot product does not.
    return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

// Only the sign of the dot product matters, so axis need not be unit length. Opposite vectors have
// a zero cross product and give +180.
float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float angle = Angle(from, to);
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 offset = target - current;
    const float distance = offset.Magnitude();
    if (distance <= maxDistanceDelta || distance == 0.0f) {
        return target;
    }
    return current + offset / distance * maxDistanceDelta;
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    const float lengthSquared = onNormal.SqrMagnitude();
    if (lengthSquared < Mathf::kNormalizeEpsilon * Mathf::kNormalizeEpsilon) {
        return zero;
    }
    // Dividing by the squared length means onNormal need not be normalized: (3, 4, 0) onto (2, 0,
    // 0) is 6 / 4 = 1.5 times (2, 0, 0), so (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / lengthSquared);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    // With a near-zero normal, Project returns zero and the vector comes back unchanged.
    return vector - Project(vector, planeNormal);
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    return vector.SqrMagnitude() > maxLength * maxLength ? vector.Normalized() * maxLength : vector;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The floor keeps omega finite when smoothTime is 0.
    const float time = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / time;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Limits speed by limiting the lag: maxSpeed 10 and time 0.5 allow at most 5 units.
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * time);
    const Vector3 clampedTarget = current - change;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 result = clampedTarget + (change + temp) * decay;
    // Never overshoot the original target.
    if (Dot(target - current, result - target) > 0.0f) {
        result = target;
        velocity = zero;
    }
    return result;
}

std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace engine
